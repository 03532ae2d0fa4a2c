/*
 * Checks the generated meshes, the joining of parts by combine and the repair work of finish_mesh.
 * The two helpers judge winding, normals and texture coordinates from the raw arrays, so they work
 * for any mesh that bulges outwards around a given centre. Other tests cover replaced sizes and
 * the reuse of a mesh that is still held.
 */
#include "platform/render/mesh_shapes.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace engine {
namespace {

// Winding gives the direction and the length is twice the area, since the result is not
// normalised. A triangle squashed to a line gives zero.
vec3 face_normal(const mesh& m, std::size_t tri) {
    vec3 a = m.positions[m.indices[tri * 3]], b = m.positions[m.indices[tri * 3 + 1]],
         c = m.positions[m.indices[tri * 3 + 2]];
    return glm::cross(b - a, c - a);
}

// Every triangle faces along its vertex normals, away from `centre`; normals are unit length.
void expect_outward(const mesh& m, vec3 centre, const std::string& what) {
    for (std::size_t t = 0; t < m.triangle_count(); ++t) {
        vec3 f = face_normal(m, t);
        vec3 mid{0}, n{0};
        // The normals are summed without dividing because only the sign of the dot product is
        // used.
        for (int k = 0; k < 3; ++k) {
            mid += m.positions[m.indices[t * 3 + k]] / 3.0f;
            n += m.normals[m.indices[t * 3 + k]];
        }
        // The strict comparison also rejects triangles without area. A failed ASSERT leaves only
        // this helper, so the calling test carries on with its next check.
        ASSERT_GT(glm::dot(f, n), 0) << what << " triangle " << t << " is wound against its normals";
        ASSERT_GT(glm::dot(f, mid - centre), 0) << what << " triangle " << t << " faces inwards";
    }
    for (vec3 n : m.normals)
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << what;
    for (vec2 uv : m.uvs) {
        ASSERT_GE(uv.x, 0) << what;
        ASSERT_LE(uv.x, 1) << what;
        ASSERT_GE(uv.y, 0) << what;
        ASSERT_LE(uv.y, 1) << what;
    }
}

TEST(MeshShapes, TriangleCountsBoundsAndOutwardFaces) {
    struct row {
        const char* name;
        mesh_ptr m;
        std::size_t triangles;
        vec3 size;
    };
    // Counts follow from the grid. The sphere has 16 rings of 24 segments, but the two pole rings
    // hold one triangle per segment: 24 * (2 * 16 - 2) = 720. The cylinder has two side triangles
    // and one in each cap per segment, the cone one side and one base triangle. As 24 divides by
    // 4, vertices can lie on both the x and z axes, so the sizes reach the full diameter.
    const row rows[] = {
        {"box", shapes::box({1, 2, 3}), 12, {1, 2, 3}},
        {"sphere", shapes::sphere(0.5f, 24, 16), 24 * 15 * 2, {1, 1, 1}},
        {"capsule", shapes::capsule(0.5f, 2, 24, 8), 24 * 8 * 4, {1, 2, 1}},
        {"cylinder", shapes::cylinder(0.5f, 2, 24), 24 * 4, {1, 2, 1}},
        {"cone", shapes::cone(0.5f, 1, 24), 24 * 2, {1, 1, 1}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.m->triangle_count(), r.triangles);
        ASSERT_EQ(r.m->submeshes.size(), 1u);
        EXPECT_EQ(r.m->submeshes[0].index_count, r.triangles * 3);
        EXPECT_NEAR(r.m->local_bounds.size().x, r.size.x, 1e-3f);
        EXPECT_NEAR(r.m->local_bounds.size().y, r.size.y, 1e-3f);
        EXPECT_NEAR(r.m->local_bounds.size().z, r.size.z, 1e-3f);
        EXPECT_NEAR(glm::length(r.m->local_bounds.center), 0, 1e-3f);
        expect_outward(*r.m, vec3{0}, r.name);
        EXPECT_TRUE(r.m->closed);
    }
}

TEST(MeshShapes, PlaneFacesUpWithDivisions) {
    mesh_ptr p = shapes::plane({4, 2}, 3);
    // Three divisions make 3 * 3 cells of two triangles each, 18 in all.
    EXPECT_EQ(p->triangle_count(), 3u * 3u * 2u);
    EXPECT_NEAR(p->local_bounds.size().x, 4, 1e-5f);
    EXPECT_NEAR(p->local_bounds.size().z, 2, 1e-5f);
    for (std::size_t t = 0; t < p->triangle_count(); ++t)
        EXPECT_GT(face_normal(*p, t).y, 0);
    EXPECT_FALSE(p->closed) << "one-sided";
}

TEST(MeshShapes, BadSizesAreLoggedAndReplaced) {
    log_capture logs;
    // All three arguments are out of range and each logs a line. They are replaced by the defaults
    // 0.5, 24 and 16, not moved to the nearest allowed value: 1000 rings become 16.
    mesh_ptr s = shapes::sphere(-1, 2, 1000);
    EXPECT_EQ(s->triangle_count(), 24u * 15u * 2u);
    EXPECT_NEAR(s->local_bounds.extents.y, 0.5f, 1e-4f);
    EXPECT_EQ(logs.count("sphere:"), 3);
    EXPECT_NEAR(shapes::box({std::nanf(""), 2, 2})->local_bounds.size().x, 1, 1e-5f);
}

// A shape asked for again with the same (checked) dimensions while the first is in use is the
// same mesh; other dimensions, and a shape asked for after the last holder let go, are made anew.
TEST(MeshShapes, AShapeStillInUseIsGivenAgainForTheSameDimensions) {
    const mesh_ptr crate = shapes::box({1, 2, 3});
    EXPECT_EQ(shapes::box({1, 2, 3}), crate);
    EXPECT_NE(shapes::box({1, 2, 4}), crate);
    // Both temporaries live until the end of the full expression, so the first sphere is still
    // held when the second is asked for.
    EXPECT_EQ(shapes::sphere(0.3f, 12, 8), shapes::sphere(0.3f, 12, 8));
    EXPECT_NE(shapes::sphere(0.3f, 12, 8), shapes::sphere(0.3f, 12, 9));
    // The same numbers for another shape must not match, so the kind of shape counts as well as
    // its dimensions.
    EXPECT_NE(shapes::cylinder(0.5f, 2, 24), shapes::cone(0.5f, 2, 24));

    log_capture logs;
    const mesh_ptr fallback = shapes::capsule(-1, 2);
    EXPECT_EQ(shapes::capsule(-1, 2), fallback) << "a bad size stands for the default it is replaced by";
    EXPECT_EQ(shapes::capsule(0.5f, 2), fallback);
    EXPECT_EQ(logs.count("capsule:"), 2) << "every bad size is still logged";

    // The temporary was the sole holder and dies at the end of this statement. That the weak
    // pointer has expired shows that the reuse of shapes does not keep a mesh alive.
    std::weak_ptr<const mesh> gone = shapes::plane({3, 3}, 2);
    EXPECT_TRUE(gone.expired());
    const mesh_ptr again = shapes::plane({3, 3}, 2);
    EXPECT_EQ(again->triangle_count(), 8u);
}

TEST(MeshShapes, CombineMovesPartsAndKeepsMirroredFacesOutward) {
    mesh_ptr box = shapes::box();
    mat4 left = glm::translate(mat4(1.0f), vec3{-2, 0, 0});
    // The scale applies before the move, so this box spans x = 1.5 to 2.5 and y = -1 to 1. The
    // negative x factor mirrors it, which reverses the winding, and combine has to turn the
    // triangles back.
    mat4 right_mirrored = glm::scale(glm::translate(mat4(1.0f), vec3{2, 0, 0}), vec3{-1, 2, 1});
    mesh_ptr both = shapes::combine({{box, left}, {box, right_mirrored}});
    ASSERT_EQ(both->triangle_count(), 24u);
    ASSERT_EQ(both->submeshes.size(), 1u);
    EXPECT_NEAR(both->local_bounds.min().x, -2.5f, 1e-5f);
    EXPECT_NEAR(both->local_bounds.max().x, 2.5f, 1e-5f);
    EXPECT_NEAR(both->local_bounds.max().y, 1.0f, 1e-5f);
    // Check each half against its own centre.
    mesh first = *both, second = *both;
    // A box has 12 triangles, so the first 36 indices belong to the first part. The vertex arrays
    // stay whole in both halves, so the check for unit normals also covers the stretched box.
    first.indices.resize(36);
    second.indices.erase(second.indices.begin(), second.indices.begin() + 36);
    expect_outward(first, {-2, 0, 0}, "left box");
    expect_outward(second, {2, 0, 0}, "mirrored box");

    EXPECT_TRUE(both->closed);

    // Passing false keeps one submesh per part instead of merging them. The null mesh is skipped:
    // it adds no submesh and does not clear the closed flag.
    mesh_ptr parts = shapes::combine({{box, left}, {shapes::sphere(), mat4(1.0f)}, {nullptr, mat4(1.0f)}}, false);
    ASSERT_EQ(parts->submeshes.size(), 2u);
    EXPECT_EQ(parts->triangle_count(0), 12u);
    EXPECT_EQ(parts->triangle_count(1), shapes::sphere()->triangle_count());
    EXPECT_TRUE(parts->closed);
    EXPECT_FALSE(shapes::combine({{box, left}, {shapes::plane(), mat4(1.0f)}})->closed) << "with a one-sided part";
}

TEST(MeshShapes, FinishDropsBrokenTrianglesAndFillsNormals) {
    mesh m;
    m.name = "hand made";
    m.closed = true;  // as its maker says, until triangles go
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, std::nanf(""), 0}};
    m.indices = {0, 1, 2, 0, 1, 9, 0, 1, 3, 0, 1};  // good, out of range, NaN vertex, a stray pair
    log_capture logs;
    mesh_ptr done = finish_mesh(std::move(m));
    // The two bad triangles and the leftover pair count as three.
    EXPECT_TRUE(logs.contains("mesh 'hand made': dropped 3"));
    ASSERT_EQ(done->triangle_count(), 1u);
    // The NaN vertex stays in the arrays, so the remaining indices still point at the right
    // vertices. It is left out of the bounds, whose top is 1.
    ASSERT_EQ(done->normals.size(), 4u);
    EXPECT_NEAR(done->normals[0].z, -1.0f, 1e-5f);  // cross(b - a, c - a) of the kept triangle
    EXPECT_EQ(done->uvs.size(), 4u);
    EXPECT_NEAR(done->local_bounds.max().y, 1.0f, 1e-6f);
    EXPECT_FALSE(done->closed);
}

}  // namespace
}  // namespace engine
