// The physics world's kept box face lists against Bullet working them out for each box.
#include "platform/physics/box_faces.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::physics_detail {
namespace {

// Compares the polyhedral features that box_faces gives a box with those Bullet computes for an
// identical box, and bounds how many sizes are kept. Each case makes two equal shapes, lets Bullet
// initialize one and hands the other to a store shared by the whole run, so that later boxes meet
// lists kept for earlier ones. The comparison is exact, with no tolerance, and also depends on the
// order of vertices, faces and edges.
btBoxShape box(btVector3 half, btScalar margin) {
    btBoxShape b(half);
    b.setMargin(margin);
    return b;
}

// Compares x, y and z and leaves out the fourth component, which btVector3's own equality operator
// would include.
bool same(const btVector3& a, const btVector3& b) { return a.x() == b.x() && a.y() == b.y() && a.z() == b.z(); }

// The sizes are asserted before the loops index both sides. A failed ASSERT leaves this helper
// alone, so the caller goes on to its next box.
void expect_same_features(const btConvexPolyhedron& got, const btConvexPolyhedron& want) {
    ASSERT_EQ(got.m_vertices.size(), want.m_vertices.size());
    for (int i = 0; i < want.m_vertices.size(); ++i) EXPECT_TRUE(same(got.m_vertices[i], want.m_vertices[i])) << i;
    ASSERT_EQ(got.m_faces.size(), want.m_faces.size());
    for (int f = 0; f < want.m_faces.size(); ++f) {
        ASSERT_EQ(got.m_faces[f].m_indices.size(), want.m_faces[f].m_indices.size());
        for (int i = 0; i < want.m_faces[f].m_indices.size(); ++i)
            EXPECT_EQ(got.m_faces[f].m_indices[i], want.m_faces[f].m_indices[i]);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(got.m_faces[f].m_plane[k], want.m_faces[f].m_plane[k]);
    }
    ASSERT_EQ(got.m_uniqueEdges.size(), want.m_uniqueEdges.size());
    for (int i = 0; i < want.m_uniqueEdges.size(); ++i) EXPECT_TRUE(same(got.m_uniqueEdges[i], want.m_uniqueEdges[i]));
    EXPECT_TRUE(same(got.m_localCenter, want.m_localCenter));
    EXPECT_TRUE(same(got.m_extents, want.m_extents));
    EXPECT_EQ(got.m_radius, want.m_radius);
    EXPECT_TRUE(same(got.mC, want.mC));
    EXPECT_TRUE(same(got.mE, want.mE));
}

// Sizes again, a size with another margin, boxes turned the other way: each box gets what Bullet
// works out for that box alone.
TEST(BoxFaces, EveryBoxGetsTheFeaturesWorkedOutForItsOwnSizeAndMargin) {
    struct Box {
        btVector3 half;
        btScalar margin;
    };
    const std::vector<Box> boxes = {
        {{0.5f, 0.5f, 0.5f}, 0.04f}, {{0.05f, 2, 3}, 0.025f}, {{0.5f, 0.5f, 0.5f}, 0.04f}, {{3, 2, 0.05f}, 0.025f},
        {{0.5f, 0.5f, 0.5f}, 0.01f}, {{10, 0.5f, 10}, 0.04f}, {{0.05f, 2, 3}, 0.025f},
    };
    // One store serves the whole list; a new one per box would never be asked for a size it
    // already holds.
    box_faces kept;
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.half.x() << " " << b.half.y() << " " << b.half.z() << " / " << b.margin);
        btBoxShape fresh = box(b.half, b.margin);
        fresh.initializePolyhedralFeatures();
        btBoxShape given = box(b.half, b.margin);
        kept.give(given);
        // The pointer is null for a shape without features, and stopping here keeps the next line
        // from dereferencing it.
        ASSERT_NE(given.getConvexPolyhedron(), nullptr);
        expect_same_features(*given.getConvexPolyhedron(), *fresh.getConvexPolyhedron());
    }
    // Seven boxes, less the third and seventh, which repeat the first and second. The fourth has
    // the second's extents in another order and the fifth differs from the first in margin alone,
    // yet both count as their own entry.
    EXPECT_EQ(kept.size(), 5u);
}

TEST(BoxFaces, KeepsAtMostItsLimitOfSizes) {
    box_faces kept;
    // Runs limit + 1 times, with x half extents of 1.00, 1.01, 1.02 and so on, so the last box is
    // one size more than may be kept.
    for (std::size_t i = 0; i <= box_faces::limit; ++i) {
        btBoxShape b = box({1 + static_cast<btScalar>(i) * 0.01f, 1, 1}, 0.04f);
        kept.give(b);
    }
    EXPECT_LE(kept.size(), box_faces::limit);
    EXPECT_GE(kept.size(), 1u);
}

}  // namespace
}  // namespace engine::physics_detail
