// One agent at a time: reaching a destination around an obstacle, projection of off-mesh
// targets, the path state within the step, stopping, warping, enabling and disabling, moves
// from outside, and objects under scaled parents.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "tests/platform/nav/nav_fixture.h"

namespace nav_test {
namespace {

// A 20 x 20 floor with a wall across the middle (x = 0, from z = -6 to 6): the way from
// (-6, 0, 0) to (6, 0, 0) goes round one of its ends.
struct walled : nav_fixture {
    walled() {
        // The wall fills x from -0.5 to 0.5. An agent of radius 0.5 can come no nearer to its ends
        // than z = +-6.5, and the floor's walkable part stops at +-9.5, so a lane 3 wide stays
        // open at each end. Shortening the floor or lengthening the wall by much would close both
        // lanes.
        floor(vec3{0}, vec2{20, 20});
        block(vec3{0, 0, 0}, vec3{1, 3, 12}, false);
    }
};

TEST(NavAgent, WalksAroundAnObstacleToItsDestination) {
    walled f;
    // No test here calls bake before making its agent, yet the agent is on a mesh at once.
    // Whatever geometry the agent should know about therefore has to be added before this line.
    auto& a = f.agent(vec3{-6, 0, 0});
    a.set_speed(4);
    a.set_angular_speed(720);
    ASSERT_TRUE(a.is_on_nav_mesh());
    const vec3 goal{6, 0, 0};
    // No step runs between this call and the reading below, so the route must be planned by the
    // time the call returns. One half of the detour is hypot(6, 6.5) = 8.85, which makes the limit
    // 2 * 8.85 - 0.5 = 17.2, well clear of the straight 12.
    ASSERT_TRUE(a.set_destination(goal));
    // Round the wall: at least to z = +-6.5 and back, longer than the straight 12.
    EXPECT_GT(a.remaining_distance(), 2 * std::hypot(6.0f, 6.5f) - 0.5f);

    // Both values are gathered along the way, since the agent's final position cannot show a
    // shortcut through the wall or a sideways walk.
    bool through_wall = false;
    float turned_error = 0;
    // The predicate does two jobs: it samples the walk and tells when to end it. At speed 4 a
    // route of about 17.7 takes some 4.5 seconds, so the limit of 20 is reached only when the
    // agent is stuck.
    const bool arrived = f.run_until(
        [&] {
            const vec3 p = a.transform().position();
            // This tests the agent's centre against the wall's own box. A correct route crosses x
            // = 0 at about |z| = 6.5 or more, outside the 6 used here, so it cannot set the flag.
            if (std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) through_wall = true;
            const vec3 v = a.velocity();
            if (std::hypot(v.x, v.z) > 3.5f)  // cruising: the object faces where it goes
                turned_error = std::max(turned_error, engine::angle(a.transform().forward(), vec3{v.x, 0, v.z}));
            return !a.has_path();
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(through_wall);
    // The slack lets the object lag behind its velocity at the corners. At 720 per second a
    // quarter turn takes 0.125 s, so facing and velocity part for a short while even when turning
    // works.
    EXPECT_LT(turned_error, 30.0f);
    EXPECT_LT(engine::distance(a.transform().position(), goal), 0.1f);
    EXPECT_LT(a.remaining_distance(), 0.1f);
    // It brakes to a standstill and stays.
    f.run(1);
    EXPECT_LT(engine::distance(a.transform().position(), goal), 0.1f);
    EXPECT_LT(engine::magnitude(a.velocity()), 0.01f);
}

TEST(NavAgent, PathStateIsReadyWithinTheCallAndShrinksAsItWalks) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    auto& a = f.agent(vec3{-5, 0, 0});
    EXPECT_FALSE(a.has_path());
    EXPECT_EQ(a.remaining_distance(), 0);
    ASSERT_TRUE(a.set_destination(vec3{5, 0, 0}));
    EXPECT_TRUE(a.has_path());
    EXPECT_NEAR(a.remaining_distance(), 10, 0.05f);
    f.run(1);
    // On an open floor the route is one straight line, so the distance along the path must equal
    // the distance through the air. That would not hold with an obstacle between the two.
    EXPECT_NEAR(a.remaining_distance(), engine::distance(a.transform().position(), vec3{5, 0, 0}), 0.05f);
    // Starting from rest with the default acceleration 8 and speed 3.5, the first second covers
    // about 3.5 - 3.5 * 3.5 / 16 = 2.7 units. Some 7.3 of the 10 remain, so the limit of 7.5 fails
    // an agent that hardly moved.
    EXPECT_LT(a.remaining_distance(), 7.5f);
    // A new destination takes over at once.
    ASSERT_TRUE(a.set_destination(a.transform().position() + vec3{0, 0, 3}));
    EXPECT_NEAR(a.remaining_distance(), 3, 0.05f);
    a.reset_path();
    EXPECT_FALSE(a.has_path());
    EXPECT_EQ(a.remaining_distance(), 0);
}

TEST(NavAgent, DestinationsOffTheMeshAreProjectedOntoIt) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    auto& a = f.agent(vec3{0, 0, 0});
    struct target_case {
        const char* name;
        vec3 target;
        bool accepted;
        vec3 projected;
    };
    // The floor ends at z = 10 and its walkable part one radius earlier, hence 9.5 for the target
    // at z = 15. No step runs in the loop, so each case is planned from the origin.
    const target_case cases[] = {
        {"above the floor", {3, 4, 3}, true, {3, 0, 3}},
        {"past the edge and up", {5, 3, 15}, true, {5, 0, 9.5f}},
        {"below the floor", {-4, -2, 0}, true, {-4, 0, 0}},
        {"far beyond any mesh", {500, 0, 0}, false, {}},
    };
    for (const target_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the refused case would start with the path of the case before it,
        // and has_path() could no longer show that the refused call made none.
        a.reset_path();
        ASSERT_EQ(a.set_destination(c.target), c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(a.has_path());
            continue;
        }
        EXPECT_NEAR(a.destination().x, c.projected.x, 0.3f);
        EXPECT_NEAR(a.destination().y, c.projected.y, 0.15f);
        EXPECT_NEAR(a.destination().z, c.projected.z, 0.3f);
    }
    ASSERT_TRUE(a.set_destination(vec3{5, 3, 15}));
    ASSERT_TRUE(f.run_until([&] { return !a.has_path(); }, 10));
    // The allowance matches the 0.3 given to the projected point above, plus a little for the
    // arrival itself. The distance is flat because only x and z matter here.
    EXPECT_LT(flat_distance(a.transform().position(), vec3{5, 0, 9.5f}), 0.35f);
}

TEST(NavAgent, UnreachableDestinationGivesAPathToTheNearestReachablePoint) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{10, 10});
    f.floor(vec3{20, 0, 0}, vec2{10, 10}, "island");
    auto& a = f.agent(vec3{0, 0, 0});
    // The call succeeds although no route exists: the target itself lies on a mesh, the island's,
    // which is enough to accept it. The missing connection shows only in is_path_partial().
    ASSERT_TRUE(a.set_destination(vec3{20, 0, 0}));
    EXPECT_TRUE(a.is_path_partial());
    // The distance is measured to the end of the partial path, not to the goal 20 units away. The
    // first floor ends at x = 5 and is walkable up to 4.5, so 4.5 is both the length and the place
    // where the agent stops.
    EXPECT_NEAR(a.remaining_distance(), 4.5f, 0.3f);
    ASSERT_TRUE(f.run_until([&] { return !a.has_path(); }, 10));
    EXPECT_NEAR(a.transform().position().x, 4.5f, 0.3f);
    EXPECT_LT(a.remaining_distance(), 0.1f);
}

TEST(NavAgent, StoppingDistanceEndsThePathEarly) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    auto& a = f.agent(vec3{-5, 0, 0});
    a.set_stopping_distance(2);
    ASSERT_TRUE(a.set_destination(vec3{5, 0, 0}));
    ASSERT_TRUE(f.run_until([&] { return !a.has_path(); }, 10));
    // After an arrival the distance still reads what was left, while reset_path() makes it 0. The
    // two limits together say that the agent stopped inside the stopping distance of 2, but did
    // not walk on to the goal.
    EXPECT_LE(a.remaining_distance(), 2.0f);
    EXPECT_GT(a.remaining_distance(), 1.0f);
}

TEST(NavAgent, FollowsADestinationSetAgainAtEveryStepAndStopsShortOfIt) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{40, 20});
    auto& a = f.agent(vec3{-15, 0, 0});
    a.set_stopping_distance(2);
    // A target walking along x at 1 unit per second for 10 s, then standing still.
    vec3 target{-10, 0, 3};
    // A component is used so that the destination is set inside the step, where game code would do
    // it, and not between steps. It holds a pointer to the test's local target, which is fine
    // because the world is stepped only while this test body runs.
    struct follower : engine::component {
        engine::nav_agent* agent = nullptr;
        vec3* target = nullptr;
        void fixed_update() override {
            if (time().time() < 10) target->x += time().delta_time();
            agent->set_destination(*target);
        }
    };
    auto& drive = f.w.create_object("driver").add_component<follower>();
    drive.agent = &a;
    drive.target = &target;
    // The target walks for 10 of these 12 seconds, from x = -10 to x = 0. The other two let the
    // agent, which is faster at 3.5 than the target at 1, close up and come to rest.
    f.run(12);
    EXPECT_NEAR(target.x, 0, 0.05f);
    const vec3 there = a.transform().position();
    EXPECT_LE(a.remaining_distance(), 2.0f);
    EXPECT_GT(a.remaining_distance(), 1.0f);
    f.run(3);  // set again at every step, but already close enough: it stays
    EXPECT_LT(engine::distance(a.transform().position(), there), 0.05f);
    EXPECT_LE(a.remaining_distance(), 2.0f);
    // The last step set a destination too, yet no path is left: a destination already within the
    // stopping distance counts as reached straight away.
    EXPECT_FALSE(a.has_path());
}

TEST(NavAgent, StandsOnTheRealGroundOverStepsRampsAndPlatforms) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{40, 10});
    f.block(vec3{-8, 0, 0}, vec3{2, 0.3f, 10});  // a step at x in [-9, -7]
    // A ramp from x = 0 (y = 0) up to x = 6 (y = 1.5), then a platform 1.5 high to x = 12.
    auto& ramp = f.w.create_object("ramp").add_component<engine::nav_mesh_source>();
    // The corners are ordered so that the normal points up: (b - a) x (c - a) is (-15, 60, 0) for
    // both triangles. In the opposite order the ramp would not be walkable. Its slope of 1.5 over
    // 6 is about 14 degrees.
    ramp.add_triangle({0, 0, -5}, {0, 0, 5}, {6, 1.5f, 5});
    ramp.add_triangle({0, 0, -5}, {6, 1.5f, 5}, {6, 1.5f, -5});
    f.block(vec3{9, 0, 0}, vec3{6, 1.5f, 10});
    auto ground = [](float x) {
        if (x >= -9 && x <= -7) return 0.3f;
        if (x >= 6 && x <= 12) return 1.5f;
        if (x > 0 && x < 6) return 0.25f * x;
        return 0.0f;
    };
    auto& a = f.agent(vec3{-12, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{10, 1.5f, 0}));
    float worst = 0;
    ASSERT_TRUE(f.run_until(
        [&] {
            const vec3 p = a.transform().position();
            // Near the step's edges either height may hold for a moment.
            if (std::abs(std::abs(p.x + 8) - 1) > 0.6f) worst = std::max(worst, std::abs(p.y - ground(p.x)));
            return !a.has_path();
        },
        15));
    // This is five times tighter than the 0.15 allowed for projected heights in other tests, so a
    // height that is only roughly right on the ramp fails here.
    EXPECT_LT(worst, 0.03f);
    EXPECT_LT(engine::distance(a.transform().position(), vec3{10, 1.5f, 0}), 0.1f);
    auto p = f.nav().sample_position(vec3{3, 2, 0}, 2);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->y, 0.75f, 0.02f);
}

TEST(NavAgent, DestinationRightAfterAMoveFromOutsideIsPlannedFromTheNewPlace) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{30, 30});
    auto& a = f.agent(vec3{-10, 0, 0});
    // No step follows before the destination is set, so set_destination itself has to notice the
    // move. Planned from the old place, the route would be hypot(15, 5) = 15.8 long instead of 10.
    a.transform().set_position(vec3{5, 0, 5});
    ASSERT_TRUE(a.set_destination(vec3{5, 0, -5}));
    EXPECT_NEAR(a.remaining_distance(), 10, 0.1f);
}

TEST(NavAgent, StoppedAgentBrakesKeepsItsPathAndResumes) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{40, 20});
    auto& a = f.agent(vec3{-15, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{15, 0, 0}));
    f.run(1);
    a.set_stopped(true);
    EXPECT_TRUE(a.is_stopped());
    f.run(1);  // braking from 3.5 at 8 per second takes under half a second
    // The position is compared over a further second instead of reading the velocity, so a slow
    // creep after braking would be caught as well.
    const vec3 held = a.transform().position();
    f.run(1);
    EXPECT_LT(engine::distance(a.transform().position(), held), 0.01f);
    EXPECT_TRUE(a.has_path());
    a.set_stopped(false);
    EXPECT_TRUE(f.run_until([&] { return !a.has_path(); }, 15));
    EXPECT_LT(engine::distance(a.transform().position(), vec3{15, 0, 0}), 0.1f);
}

TEST(NavAgent, DisabledAgentIgnoresDestinationsAndReattachesAtTheNearestPoint) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    auto& a = f.agent(vec3{0, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{5, 0, 0}));
    f.run(0.5f);
    a.set_enabled(false);
    EXPECT_FALSE(a.is_on_nav_mesh());
    EXPECT_FALSE(a.has_path());
    // Thrown off the edge and into the air while switched off.
    a.transform().set_position(vec3{13, 2, -3});
    // Both targets lie on the floor, so it is the disabled state alone that makes these two calls
    // return false.
    EXPECT_FALSE(a.set_destination(vec3{-5, 0, 0}));
    EXPECT_FALSE(a.warp(vec3{0}));
    f.run(0.5f);
    EXPECT_EQ(a.transform().position(), vec3(13, 2, -3));  // nobody moves a disabled agent

    // The agent is put back on the mesh within this call, as no step follows before the checks.
    // From (13, 2, -3) the nearest walkable point is (9.5, 0, -3), about 4 units away. The path
    // dropped on disabling does not come back.
    a.set_enabled(true);
    ASSERT_TRUE(a.is_on_nav_mesh());
    const vec3 p = a.transform().position();
    EXPECT_NEAR(p.x, 9.5f, 0.3f);
    EXPECT_NEAR(p.y, 0, 0.15f);
    EXPECT_NEAR(p.z, -3, 0.3f);
    EXPECT_FALSE(a.has_path());
    EXPECT_TRUE(a.set_destination(vec3{-5, 0, 0}));
}

TEST(NavAgent, AgentFarFromAnyMeshStaysOffItWithALogLine) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{10, 10});
    // The capture has to exist before the agent does, because the line it looks for is logged
    // while the agent is being made.
    engine::log_capture logs;
    auto& a = f.agent(vec3{0, 50, 0});
    EXPECT_FALSE(a.is_on_nav_mesh());
    EXPECT_TRUE(logs.contains("stays off the mesh"));
    EXPECT_FALSE(a.set_destination(vec3{1, 0, 1}));
    EXPECT_TRUE(a.warp(vec3{2, 0, 2}));  // a warp onto the mesh puts it there
    EXPECT_TRUE(a.is_on_nav_mesh());
    EXPECT_LT(engine::distance(a.transform().position(), vec3{2, 0, 2}), 0.1f);
}

TEST(NavAgent, WarpJumpsDropsThePathAndRefusesPlacesWithNoMesh) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{20, 20});
    auto& a = f.agent(vec3{0, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{5, 0, 5}));
    EXPECT_TRUE(a.warp(vec3{-6, 1, -6}));
    EXPECT_FALSE(a.has_path());
    EXPECT_LT(engine::distance(a.transform().position(), vec3{-6, 0, -6}), 0.1f);
    EXPECT_FALSE(a.warp(vec3{300, 0, 0}));
    EXPECT_LT(engine::distance(a.transform().position(), vec3{-6, 0, -6}), 0.1f);
    // Running on after the refused warp shows that neither the old path nor leftover speed carries
    // the agent away from where the first warp put it.
    f.run(0.5f);
    EXPECT_LT(engine::distance(a.transform().position(), vec3{-6, 0, -6}), 0.1f);
}

TEST(NavAgent, MovingTheObjectFromOutsideMovesTheAgentAndKeepsItsDestination) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{40, 40});
    auto& a = f.agent(vec3{-10, 0, 0});
    ASSERT_TRUE(a.set_destination(vec3{10, 0, 0}));
    f.run(0.5f);
    a.transform().set_position(vec3{0, 0, 12});
    // One step is enough for the agent to take over the outside move. It then replans from there:
    // hypot(10, 12) = 15.6 to the old destination, which the test does not set again.
    f.w.step(kStep);
    EXPECT_LT(flat_distance(a.transform().position(), vec3{0, 0, 12}), 0.2f);
    EXPECT_TRUE(a.has_path());
    EXPECT_NEAR(a.remaining_distance(), std::hypot(10.0f, 12.0f), 0.3f);
    EXPECT_TRUE(f.run_until([&] { return !a.has_path(); }, 15));
    EXPECT_LT(engine::distance(a.transform().position(), vec3{10, 0, 0}), 0.1f);
}

TEST(NavAgent, AgentOnAScaledChildMovesInWorldSpace) {
    nav_fixture f;
    f.floor(vec3{0, 1, 0}, vec2{30, 30});
    engine::object& parent = f.w.create_object("holder");
    parent.transform().set_position(vec3{3, 0, -2});
    parent.transform().set_local_scale(vec3{2, 2, 2});
    parent.transform().set_euler_angles(vec3{0, 30, 0});
    auto& a = f.agent(vec3{-8, 1.5f, 0}, "wrapper", &parent);
    a.set_base_offset(0.25f);  // 0.5 world units on this scale
    ASSERT_TRUE(a.is_on_nav_mesh());
    f.w.step(kStep);
    EXPECT_NEAR(a.transform().position().y, 1.5f, 0.02f);
    const vec3 goal{8, 1, 4};
    ASSERT_TRUE(a.set_destination(goal));
    // The length is measured along the mesh at y = 1, so the start is given at that height and not
    // at the object's 1.5. Both ends being level, it is hypot(16, 4) = 16.5.
    EXPECT_NEAR(a.remaining_distance(), engine::distance(vec3{-8, 1, 0}, goal), 0.1f);
    const float speed_limit = a.speed() * 1.01f;
    float fastest = 0;
    vec3 last = a.transform().position();
    ASSERT_TRUE(f.run_until(
        [&] {
            const vec3 p = a.transform().position();
            // Speed is worked out from world positions, so a move wrongly applied in the parent's
            // space would show up as 2 * 3.5 = 7 per second. The 1% added to the limit is for
            // rounding.
            fastest = std::max(fastest, flat_distance(p, last) / kStep);
            last = p;
            return !a.has_path();
        },
        10));
    EXPECT_LE(fastest, speed_limit);  // world units per second, not scaled
    EXPECT_LT(flat_distance(a.transform().position(), goal), 0.1f);
    EXPECT_NEAR(a.transform().position().y, 1.5f, 0.02f);
    EXPECT_EQ(parent.transform().position(), vec3(3, 0, -2));  // only its own object moves
}

TEST(NavAgent, BadSettingsAreRefusedWithALogLine) {
    nav_fixture f;
    f.floor(vec3{0}, vec2{10, 10});
    auto& a = f.agent(vec3{0});
    engine::log_capture logs;
    a.set_speed(-1);
    a.set_radius(std::nanf(""));
    a.set_acceleration(std::numeric_limits<float>::infinity());
    // Three bad values of different kinds, negative, not a number and infinite, must give one line
    // each. The old values stay in force, and other tests count on these defaults in their
    // arithmetic.
    EXPECT_EQ(logs.count("refused"), 3);
    EXPECT_EQ(a.speed(), 3.5f);
    EXPECT_EQ(a.radius(), 0.5f);
    EXPECT_EQ(a.acceleration(), 8.0f);
    EXPECT_FALSE(a.set_destination(vec3{std::nanf(""), 0, 0}));
    EXPECT_FALSE(a.has_path());
}

}  // namespace
}  // namespace nav_test
