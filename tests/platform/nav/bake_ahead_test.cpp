// Baking ahead: a mesh baked on a worker thread from a sketch of the next scene is taken by the
// scene's own bake only when that bake would make exactly the same mesh.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/nav/nav_fixture.h"

namespace nav_test {
namespace {

// A yard: a floor, a raised walkable block, a wall and a link, then the builder's own bake. A
// shelf far above makes the bake log that it coarsens its cell height.
void build_yard(engine::world& w, float block_x) {
    // The builder runs once for the sketch and again for the real load, so it must depend only on
    // its arguments. Any other input that changed between the two runs would change the mesh.
    auto floor = [&](vec3 c, vec2 size) {
        engine::object& o = w.create_object("floor");
        o.transform().set_position(c);
        o.add_component<engine::nav_mesh_source>().add_plane(vec3{0}, size);
    };
    floor(vec3{0}, vec2{30, 30});
    floor(vec3{40, 900, 0}, vec2{4, 4});
    engine::object& block = w.create_object("block");
    // The block is 4 wide and 0.3 high, centred at 0.15 so that it rests on the floor. With
    // block_x = 3 it covers x from 1 to 5, and with 2 it covers 0 to 4.
    block.transform().set_position(vec3{block_x, 0.15f, 0});
    block.add_component<engine::nav_mesh_source>().add_box(vec3{0}, vec3{4, 0.3f, 4});
    engine::object& wall = w.create_object("wall");
    wall.transform().set_position(vec3{-6, 1.5f, 0});
    auto& ws = wall.add_component<engine::nav_mesh_source>();
    ws.add_box(vec3{0}, vec3{1, 3, 12});
    ws.walkable = false;
    auto& link = w.create_object("link").add_component<engine::nav_off_mesh_link>();
    link.start = vec3{8, 0, 8};
    link.end = vec3{12, 0, 8};
    engine::nav_world::of(w).settings.agent_radius = 0.4f;
    engine::nav_world::of(w).bake();
}

struct baked {
    // Two loads are compared by these fields: the counts, the bake's log lines and a few points on
    // the mesh. The time taken is left out, as it differs from run to run.
    engine::nav_bake_stats stats;
    std::vector<std::string> lines;
    std::vector<std::optional<vec3>> samples;
};

baked load(engine::world& w, const char* scene) {
    baked out;
    {
        engine::log_capture logs;
        w.load_scene_now(scene);
        // rfind with position 0 only matches at the start of the line, so it works as a prefix
        // test. A line without " in " is kept whole, because substr then runs to the end.
        for (const std::string& l : logs.lines())
            if (l.rfind("nav bake:", 0) == 0) out.lines.push_back(l.substr(0, l.find(" in ")));  // not the time
    }
    engine::nav_world& nav = engine::nav_world::of(w);
    out.stats = nav.last_bake();
    // The points at x = 0 and x = 4.5 fall on different sides of the block's edges for block_x = 3
    // and 2, so a mesh taken over wrongly gives other heights there. Others lie beside the wall,
    // near the floor's corner and at the middle of the link.
    for (vec3 p : {vec3{0, 1, 0}, vec3{4.5f, 1, 0}, vec3{5, 1, 5}, vec3{-5, 1, 0}, vec3{14, 0, -14}, vec3{10, 0, 8}})
        out.samples.push_back(nav.sample_position(p, 3));
    return out;
}

TEST(NavBakeAhead, TheSwitchTakesTheMeshBakedAheadOnlyWhenItWouldBakeTheSame) {
    struct ahead_case {
        const char* name;
        bool change_settings;  // between the prepare and the load
        float block_x_at_load;
        bool taken;
    };
    for (const ahead_case& c : {ahead_case{"nothing changed", false, 3, true},
                                ahead_case{"a source is elsewhere at the load", false, 2, false},
                                ahead_case{"the settings changed", true, 3, false}}) {
        SCOPED_TRACE(c.name);
        // The same load with nothing baked ahead, for comparison.
        engine::world plain;
        plain.register_scene("Yard", [&](engine::world& w) { build_yard(w, c.block_x_at_load); });
        // The builder sets only agent_radius, so a cell_size chosen before the load is still in
        // force when the builder bakes.
        if (c.change_settings) engine::nav_world::of(plain).settings.cell_size = 0.2f;
        const baked expected = load(plain, "Yard");
        // This guards the comparison of log lines further down. If the shelf no longer caused this
        // message, that comparison would pass without testing that the message is repeated at the
        // load.
        ASSERT_TRUE(std::any_of(expected.lines.begin(), expected.lines.end(),
                                [](const std::string& l) { return l.find("too tall") != std::string::npos; }));

        engine::world w;
        float block_x = 3;
        // The lambda captures block_x by reference, so one registered builder can give different
        // scenes. The prepare sees 3, and the load sees whatever is assigned after it.
        w.register_scene("Yard", [&](engine::world& s) { build_yard(s, block_x); });
        engine::nav_world& nav = engine::nav_world::of(w);
        {
            engine::log_capture logs;
            nav.prepare("Yard");
            EXPECT_TRUE(logs.lines().empty()) << "the sketch and the worker log nothing";
        }
        block_x = c.block_x_at_load;
        if (c.change_settings) nav.settings.cell_size = 0.2f;
        const baked got = load(w, "Yard");

        EXPECT_EQ(got.stats.prepared, c.taken);
        EXPECT_TRUE(got.stats.ok);
        // The result must equal the plain load whether or not the prepared mesh was taken. An old
        // mesh used by mistake fails here as well as in the check of prepared.
        EXPECT_EQ(got.stats.polygons, expected.stats.polygons);
        EXPECT_EQ(got.stats.links, 1);
        EXPECT_EQ(got.lines, expected.lines) << "the bake's lines come at the load, as without the bake ahead";
        EXPECT_EQ(got.samples, expected.samples);
    }
}

TEST(NavBakeAhead, ScenesWithNothingToBakePrepareNothing) {
    engine::world w;
    w.register_scene("Empty", [](engine::world& s) { s.create_object("nothing"); });
    w.register_scene("Walls", [](engine::world& s) {
        auto& src = s.create_object("wall").add_component<engine::nav_mesh_source>();
        src.add_box(vec3{0}, vec3{1, 3, 1});
        src.walkable = false;
    });
    engine::nav_world& nav = engine::nav_world::of(w);
    for (const char* scene : {"Empty", "Walls", "Unknown"}) {
        SCOPED_TRACE(scene);
        nav.prepare(scene);
        // "Unknown" is not registered and so cannot be loaded. The "Walls" scene of the round
        // before is still there when its bake runs, and that has nothing walkable either.
        if (w.has_scene(scene)) w.load_scene_now(scene);
        // The capture starts after the load, so the message it finds must come from the explicit
        // bake() and not from anything logged while loading.
        engine::log_capture logs;
        EXPECT_FALSE(nav.bake());
        EXPECT_FALSE(nav.last_bake().prepared);
        EXPECT_TRUE(logs.contains("no walkable geometry"));
    }
}

}  // namespace
}  // namespace nav_test
