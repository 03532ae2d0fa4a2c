// Many agents at once, and the nav mesh across scene loads.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "tests/platform/nav/nav_fixture.h"

namespace nav_test {
namespace {

TEST(NavCrowd, FiftyAgentsCrossALargeAreaInBoundedTime) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{100, 100});
    // The walls alternate: odd ones cover z from 5 to 25, even ones from -25 to -5. A strip 10
    // wide stays open down the middle, and many of the routes have to bend around the ends.
    for (int i = 0; i < 6; ++i) f.block(vec3{-25.0f + 10.0f * i, 0, (i % 2 ? 15.0f : -15.0f)}, vec3{3, 2, 20}, false);
    ASSERT_TRUE(f.nav().bake());

    // Two files walking through each other, every agent to the far side and across.
    std::vector<engine::nav_agent*> agents;
    std::vector<vec3> goals;
    for (int i = 0; i < 50; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // i / 2 is an integer division on purpose: agents 0 and 1 share one z and start on
        // opposite sides. It runs from 0 to 24, which spreads each file from z = -40 to 40, about
        // 3.3 apart.
        const float z = -40.0f + 80.0f * static_cast<float>(i / 2) / 24.0f;
        auto& a = f.agent(vec3{45 * side, 0, z}, "bot" + std::to_string(i));
        a.set_stopping_distance(0.5f);
        agents.push_back(&a);
        // Mirroring both x and z sends the routes through the middle of the area, where the two
        // files meet. The longest straight line is hypot(90, 80) = 120.
        goals.push_back(vec3{-45 * side, 0, -z});
        ASSERT_TRUE(a.set_destination(goals.back()));
    }
    // Longest route: about 125 units at 3.5 per second.
    const auto t0 = std::chrono::steady_clock::now();
    int steps = 0;
    const bool all_there = f.run_until(
        [&] {
            ++steps;
            for (auto* a : agents)
                if (a->has_path()) return false;
            return true;
        },
        90);
    // The real time is only printed and recorded. What the test limits is simulated time: the
    // longest route needs about 36 of the 90 seconds allowed, and the rest is for giving way.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("50 agents: %d steps, %.1f ms in all, %.3f ms per step\n", steps, ms, ms / steps);
    RecordProperty("ms_per_step", std::to_string(ms / steps));
    ASSERT_TRUE(all_there);
    for (std::size_t i = 0; i < agents.size(); ++i)
        EXPECT_LT(flat_distance(agents[i]->transform().position(), goals[i]), 2.0f) << "bot" << i;
}

TEST(NavCrowd, AgentsDoNotWalkThroughEachOther) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{30, 10});
    auto& a = f.agent(vec3{-10, 0, 0}, "a");
    auto& b = f.agent(vec3{10, 0, 0}, "b");
    ASSERT_TRUE(a.set_destination(vec3{10, 0, 0}));
    ASSERT_TRUE(b.set_destination(vec3{-10, 0, 0}));
    // The agents swap places on one line, so two that ignored each other would meet and bring this
    // close to 0. It starts very large so that the first sample replaces it.
    float closest = 1e9f;
    f.run_until(
        [&] {
            closest = std::min(closest, flat_distance(a.transform().position(), b.transform().position()));
            return !a.has_path() && !b.has_path();
        },
        20);
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5, less a little overlap from the push apart
}

TEST(NavCrowd, MeshFollowsTheSceneAndKeptAgentsMoveOntoTheNewOne) {
    engine::world w;
    engine::nav_agent* kept = nullptr;
    w.register_scene("low", [&](engine::world& sw) {
        auto& s = sw.create_object("floor").add_component<engine::nav_mesh_source>();
        s.add_plane(vec3{0}, vec2{20, 20});
        engine::object& o = sw.create_object("kept");
        kept = &o.add_component<engine::nav_agent>();
        // This lets the pointer in kept stay valid after the next load, which the rest of the test
        // depends on.
        sw.keep_across_loads(o);
        engine::nav_world::of(sw).bake();  // a builder bakes once it has built everything
    });
    w.register_scene("high", [&](engine::world& sw) {
        auto& s = sw.create_object("floor").add_component<engine::nav_mesh_source>();
        s.add_plane(vec3{40, 5, 0}, vec2{10, 10});
    });
    auto& nav = engine::nav_world::of(w);
    ASSERT_TRUE(w.load_scene_now("low"));
    EXPECT_TRUE(nav.has_mesh());
    ASSERT_TRUE(kept->is_on_nav_mesh());
    EXPECT_TRUE(kept->set_destination(vec3{3, 0, 3}));

    // The old mesh is gone as soon as the load returns, and the kept agent loses its place and its
    // path with it. Nothing has been baked for the new scene yet, because its builder does not ask
    // for it.
    ASSERT_TRUE(w.load_scene("high"));  // outside a frame: at once
    EXPECT_FALSE(nav.is_baked());
    EXPECT_FALSE(kept->is_on_nav_mesh());
    EXPECT_FALSE(kept->has_path());
    // Not baked by the builder: the first query or step bakes, and the kept agent joins the new
    // mesh at its nearest point.
    kept->transform().set_position(vec3{38, 5, 1});
    w.step(kStep);
    EXPECT_TRUE(nav.has_mesh());
    ASSERT_TRUE(kept->is_on_nav_mesh());
    EXPECT_LT(engine::distance(kept->transform().position(), vec3{38, 5, 1}), 0.1f);
    EXPECT_TRUE(nav.sample_position(vec3{40, 5, 0}, 0.5f).has_value());
    EXPECT_FALSE(nav.sample_position(vec3{0, 0, 0}, 0.5f).has_value());
}

TEST(NavCrowd, RebakingKeepsAgentsWalkingToTheirDestinations) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{30, 30});
    auto& a = f.agent(vec3{-10, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{10, 0, 0}));
    f.run(1);
    // A wall appears across the way; the next bake plans around it.
    f.block(vec3{0, 0, 0}, vec3{1, 3, 20}, false);
    ASSERT_TRUE(f.nav().bake());
    EXPECT_TRUE(a.is_on_nav_mesh());
    EXPECT_TRUE(a.has_path());
    // After one second the agent is near x = -7.3, so the straight way would be about 17.3. Round
    // the wall's end at z = 10.5 it is about 12.8 + 14.5 = 27.3, so more than 20 proves that the
    // path was planned again. The test does not set the destination again.
    EXPECT_GT(a.remaining_distance(), 2 * 10.0f);
    EXPECT_TRUE(f.run_until([&] { return !a.has_path(); }, 20));
    EXPECT_LT(engine::distance(a.transform().position(), vec3{10, 0, 0}), 0.1f);
}

TEST(NavCrowd, CrowdGrowsPastItsFirstSize) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{60, 60});
    std::vector<engine::nav_agent*> agents;
    // The agents stand in a 10 by 10 grid, 5 apart, from (-25, -25) to (20, 20). That is room
    // enough for the two that walk to get through their first second without being blocked.
    for (int i = 0; i < 100; ++i)
        agents.push_back(&f.agent(vec3{-25.0f + 5.0f * (i % 10), 0, -25.0f + 5.0f * (i / 10)}));
    for (auto* a : agents) ASSERT_TRUE(a->is_on_nav_mesh());
    ASSERT_TRUE(agents.front()->set_destination(vec3{28, 0, 28}));
    ASSERT_TRUE(agents.back()->set_destination(vec3{-28, 0, -28}));
    f.run(1);
    EXPECT_TRUE(agents.front()->has_path());
    // The full way is hypot(53, 53) = 75, and a second of walking covers about 2.7 of it. Asking
    // for 2 shows that the agent really moves and does not merely hold a path.
    EXPECT_LT(agents.front()->remaining_distance(), std::hypot(53.0f, 53.0f) - 2.0f);
}

}  // namespace
}  // namespace nav_test
