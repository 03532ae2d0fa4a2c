// Baking: which geometry becomes walkable, the triangle winding, sampling the nearest mesh
// point, bad input, and how long a large floor takes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "tests/platform/nav/nav_fixture.h"

namespace nav_test {
namespace {

TEST(NavBake, BoxFacesPointOutAndPlaneFacesUp) {
    // Recast takes (b - a) x (c - a) as the face normal; the helpers must give outward normals.
    engine::world w;
    auto& s = w.create_object("o").add_component<engine::nav_mesh_source>();
    s.add_box(vec3{1, 2, 3}, vec3{2, 4, 6});
    // Six faces of two triangles with three corners each make 36. The corners are stored as a flat
    // list, which is why the loops go in threes.
    ASSERT_EQ(s.triangles.size(), 36u);
    for (std::size_t i = 0; i < s.triangles.size(); i += 3) {
        const vec3 a = s.triangles[i], b = s.triangles[i + 1], c = s.triangles[i + 2];
        const vec3 n = glm::cross(b - a, c - a);
        // This is the vector from the box's centre to the triangle's centre. A box is convex, so a
        // normal with a positive dot product along it points outward, for whichever face the
        // triangle belongs to.
        const vec3 out = (a + b + c) / 3.0f - vec3{1, 2, 3};
        EXPECT_GT(glm::dot(n, out), 0) << "triangle " << i / 3;
    }
    s.clear();
    s.add_plane(vec3{0}, vec2{4, 2});
    for (std::size_t i = 0; i < s.triangles.size(); i += 3) {
        const vec3 n = glm::cross(s.triangles[i + 1] - s.triangles[i], s.triangles[i + 2] - s.triangles[i]);
        EXPECT_GT(n.y, 0);
    }
}

TEST(NavBake, OnlyUpwardFrontFacesAreWalkable) {
    struct wind_case {
        const char* name;
        bool clockwise_from_above;
        bool walkable;
    };
    for (const wind_case& c : {wind_case{"clockwise from above", true, true}, wind_case{"counter-clockwise", false, true},
                               wind_case{"clockwise but marked as blocking", true, false}}) {
        SCOPED_TRACE(c.name);
        nav_fixture f;
        auto& s = f.w.create_object("floor").add_component<engine::nav_mesh_source>();
        const vec3 bl{-5, 0, -5}, fl{-5, 0, 5}, fr{5, 0, 5}, br{5, 0, -5};
        if (c.clockwise_from_above) {
            // For these corners (b - a) x (c - a) = (0, 0, 10) x (10, 0, 10) = (0, 100, 0), which
            // points up. The other branch swaps the last two corners, which turns the normal down
            // without changing the shape.
            s.add_triangle(bl, fl, fr);
            s.add_triangle(bl, fr, br);
        } else {
            s.add_triangle(bl, fr, fl);
            s.add_triangle(bl, br, fr);
        }
        s.walkable = c.walkable;
        const bool expect = c.clockwise_from_above && c.walkable;
        engine::log_capture logs;
        // With nothing walkable the bake reports failure through its return value and a log line,
        // and later queries simply find nothing.
        EXPECT_EQ(f.nav().bake(), expect);
        EXPECT_EQ(f.nav().sample_position(vec3{0, 0.5f, 0}, 1).has_value(), expect);
        if (!expect) {
            EXPECT_TRUE(logs.contains("no nav mesh"));
        }
    }
}

TEST(NavBake, SamplePositionFindsTheNearestPointWithinReach) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    f.block(vec3{0, 0, 0}, vec3{4, 0.3f, 4});  // a step low enough to climb, its top walkable
    ASSERT_TRUE(f.nav().bake());
    struct sample_case {
        const char* name;
        vec3 p;
        float max_distance;
        bool hit;
        vec3 expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // From (12, 0, 0) the nearest walkable point is (9.5, 0, 0), 2.5 away, so a reach of 2 misses
    // it and 3 finds it. The zero reach case lies right on the floor and still has to miss.
    const sample_case cases[] = {
        {"above open floor", {6, 1, -6}, 2, true, {6, 0, -6}},
        {"on the step's top", {0, 1, 0}, 2, true, {0, 0.3f, 0}},
        // The walkable floor stops one agent radius (0.5) short of its edge at x = 10.
        {"beyond the edge, reach too short", {12, 0, 0}, 2, false, {}},
        {"beyond the edge, long reach", {12, 0, 0}, 3, true, {9.5f, 0, 0}},
        {"far below", {0, -50, 0}, 10, false, {}},
        {"zero reach", {6, 0, -6}, 0, false, {}},
        {"not a number", {nan, 0, 0}, 5, false, {}},
    };
    for (const sample_case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = f.nav().sample_position(c.p, c.max_distance);
        // This has to be a fatal check: if a hit were missing, the lines below would read an empty
        // optional.
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(hit->x, c.expected.x, 0.3f);
        EXPECT_NEAR(hit->y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit->z, c.expected.z, 0.3f);
        // The reach counts in all three dimensions and is a hard limit, so no tolerance is added,
        // unlike for the coordinates above.
        EXPECT_LE(engine::distance(*hit, c.p), c.max_distance);
    }
}

TEST(NavBake, TallBlocksCutHolesSlopesAndLowCeilingsAreNotWalkable) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{30, 30});
    f.block(vec3{-8, 0, 0}, vec3{3, 3, 3}, false);  // a crate: blocks, never walked on
    // A ramp of 60 degrees, steeper than the default 45.
    auto& ramp = f.w.create_object("ramp").add_component<engine::nav_mesh_source>();
    // A rise of 5.2 over 3 gives atan(1.733) = 60 degrees. Both triangles are wound to face up, so
    // only the slope can keep them off the mesh.
    ramp.add_triangle({5, 0, -2}, {5, 0, 2}, {8, 5.2f, 2});
    ramp.add_triangle({5, 0, -2}, {8, 5.2f, 2}, {8, 5.2f, -2});
    ASSERT_TRUE(f.nav().bake());
    // The crate reaches 1.5 from its centre, so 1.4 cannot get to the open floor around it. A hit
    // would mean that the floor under the crate had stayed walkable.
    auto inside_crate = f.nav().sample_position(vec3{-8, 0, 0}, 1.4f);
    EXPECT_FALSE(inside_crate.has_value());
    EXPECT_FALSE(f.nav().sample_position(vec3{-8, 3.2f, 0}, 0.5f).has_value());  // its top
    // The point lies on the ramp itself, 1.5 along and 1.5 * 1.733 = 2.6 up. The reach of 0.5
    // keeps the floor below out of the answer.
    EXPECT_FALSE(f.nav().sample_position(vec3{6.5f, 2.6f, 0}, 0.5f).has_value());
}

TEST(NavBake, SourcesOnScaledAndRotatedObjectsBakeInWorldSpace) {
    nav_fixture f;
    engine::object& parent = f.w.create_object("parent");
    parent.transform().set_position(vec3{100, 5, 0});
    parent.transform().set_local_scale(vec3{2, 1, 3});
    parent.transform().set_euler_angles(vec3{0, 90, 0});
    auto& s = f.w.create_object("floor", &parent).add_component<engine::nav_mesh_source>();
    s.add_plane(vec3{0}, vec2{4, 4});  // 8 x 12 before the turn: 12 along x, 8 along z after it
    ASSERT_TRUE(f.nav().bake());
    // After the turn the floor spans x from 94 to 106 and z from -4 to 4. Without the turn x would
    // end at 104 and this point would miss, while (100, 5, 5) would wrongly hit, as z would reach
    // 6.
    EXPECT_TRUE(f.nav().sample_position(vec3{105, 5, 0}, 0.3f).has_value());
    EXPECT_TRUE(f.nav().sample_position(vec3{100, 5, 3}, 0.3f).has_value());
    EXPECT_FALSE(f.nav().sample_position(vec3{100, 5, 5}, 0.3f).has_value());
    EXPECT_FALSE(f.nav().sample_position(vec3{0, 0, 0}, 5).has_value());
}

TEST(NavBake, BadInputIsLoggedAndLeftOut) {
    nav_fixture f;
    auto& s = f.floor(vec3{0}, vec2{10, 10});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s.add_triangle({nan, 0, 0}, {1, 0, 1}, {1, 0, 0});
    // The list now holds 6 good corners, 3 of the bad triangle and this one, 10 in all. The count
    // of 2 triangles below shows that the bad triangle and the stray corner are dropped without
    // spoiling the floor.
    s.triangles.push_back(vec3{1, 1, 1});  // a stray corner
    f.nav().settings.cell_size = -1;
    f.nav().settings.agent_height = std::numeric_limits<float>::infinity();
    engine::log_capture logs;
    // Bad settings do not make the bake fail. Each is named in the log, and the floor still
    // becomes a usable mesh.
    ASSERT_TRUE(f.nav().bake());
    EXPECT_TRUE(logs.contains("not numbers"));
    EXPECT_TRUE(logs.contains("cell_size"));
    EXPECT_TRUE(logs.contains("agent_height"));
    EXPECT_EQ(f.nav().last_bake().triangles, 2);
    EXPECT_TRUE(f.nav().sample_position(vec3{0}, 0.5f).has_value());
}

TEST(NavBake, DisabledAndInactiveSourcesAreLeftOut) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{10, 10}).set_enabled(false);
    f.floor(vec3{20, 0, 0}, vec2{10, 10}).object().set_active(false);
    EXPECT_FALSE(f.nav().bake());
    // A bake that found nothing still counts as done, so is_baked() and has_mesh() answer
    // different questions. Code that needs a surface has to ask for the mesh.
    EXPECT_TRUE(f.nav().is_baked());
    EXPECT_FALSE(f.nav().has_mesh());
    EXPECT_FALSE(f.nav().sample_position(vec3{0}, 1).has_value());
}

TEST(NavBake, LargeFloorWithObstaclesBakesQuickly) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{100, 100});
    // The blocks stand every 4 units from x = -40 to 36, alternating between z = 10 and z = -10,
    // so the mesh has to be cut around many separate outlines.
    for (int i = 0; i < 20; ++i)
        f.block(vec3{-40.0f + 4.0f * i, 0, (i % 2 ? 10.0f : -10.0f)}, vec3{2, 2, 6});
    ASSERT_TRUE(f.nav().bake());
    const auto& st = f.nav().last_bake();
    RecordProperty("bake_ms", std::to_string(st.milliseconds));
    RecordProperty("polygons", st.polygons);
    std::printf("100 x 100 floor with 20 blocks: %d polygons, %d x %d cells, %.1f ms\n", st.polygons, st.grid_width,
                st.grid_depth, st.milliseconds);
    // 100 units in 400 cells means a default cell of 0.25. Changing that default changes this
    // number and the amount of work being timed.
    EXPECT_EQ(st.grid_width, 400);
    // A loose ceiling (the real figure is far lower) so a slow CI machine does not fail it.
    EXPECT_LT(st.milliseconds, 1000.0);
}

}  // namespace
}  // namespace nav_test
