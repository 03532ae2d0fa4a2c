// The road lanes with their cars, and the wandering bot.

#include <string>
#include <vector>

#include "obstacle/traffic/BotStupid.h"
#include "obstacle/traffic/CarRoadLevel.h"
#include "obstacle/traffic/RoadLaneTriggers.h"
#include "obstacle/traffic/RoadLeveLineController.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "tests/obstacle/obstacle_fixture.h"

namespace obstacle_test {
namespace {

using engine::vec3;

/// A lane along +x: start at x = 0, activation trigger at x = 6, end trigger at x = 30.
class LaneTest : public ObstacleTest {
protected:
    // Each car begins at x = 0. The default target at 40 lies beyond the end trigger at 30, so
    // cars run into the trigger before they arrive; a smaller targetX makes them stop short of it.
    void BuildLane(int cars, float targetX = 40) {
        Build([&](engine::world& s) {
            engine::object& o = s.create_object("Lane");
            lane = &o.add_component<RoadLeveLineController>();
            engine::object& start = s.create_object("LaneStart");
            lane->initPos = start;
            engine::object& target = s.create_object("LaneTarget");
            target.transform().set_position(vec3{targetX, 0, 0});
            AddVolume(s, "Activate", vec3{6, 0, 0}, vec3{1, 2, 4}, &o).add_component<ActivateCarTriggerRoadLevel>();
            AddVolume(s, "End", vec3{30, 0, 0}, vec3{1, 2, 4}, &o).add_component<CarInEndTriggerRoadLevel>();
            for (int i = 0; i < cars; ++i) {
                engine::object& car = s.create_object("RoadLevelCar");
                car.transform().set_position(vec3{0, 0, 0});
                // With a length of 1 the car's front is half a unit ahead of its position. It
                // meets the 1 wide trigger at 6 when x = 6 - 0.5 - 0.5 = 5, and the one at 30 when
                // x = 29.
                car.add_component<engine::box_collider>().size = vec3{1, 1, 1};
                auto& c = car.add_component<CarRoadLevel>();
                c.targetPoint = target;
                // The lane's list shrinks and grows as cars leave and return, while all keeps
                // every built car in its original order for the tests.
                lane->CarsInStart.emplace_back(c);
                all.push_back(&c);
            }
        });
    }
    // Relies on CanMove being true from a car's release until it is parked; a car standing at a
    // target short of the end still counts.
    int Driving() const {
        int n = 0;
        for (const CarRoadLevel* c : all) n += c->CanMove;
        return n;
    }
    RoadLeveLineController* lane = nullptr;
    std::vector<CarRoadLevel*> all;
};

TEST_F(LaneTest, CarsLeaveOneAfterAnotherAndAreParkedAgainAtTheEnd) {
    BuildLane(3);
    // Shared by both waiting loops as a limit, so a lane that never releases or parks a car fails
    // the test instead of hanging it.
    int frames = 0;
    while (Driving() == 0 && frames++ < 200) Step();
    // The first release comes at most 3.5 seconds after the start, with one frame of tolerance.
    EXPECT_LE(w->time().time(), 3.5f + kFrame);
    EXPECT_EQ(lane->CarsInStart.size(), 2u);
    CarRoadLevel* first = all[0];
    ASSERT_TRUE(first->CanMove);

    // The next car leaves when the first one reaches the activation trigger (x = 5 at 0.3 a frame).
    Step(15);
    // 15 frames add 4.5 units, still short of x = 5. The 3 frames that follow bring it to at least
    // 5.4, past the contact point.
    EXPECT_EQ(Driving(), 1);
    Step(3);
    EXPECT_EQ(Driving(), 2);
    EXPECT_EQ(lane->CarsInStart.size(), 1u);

    // At the end trigger (x = 29) the car is put back at the start and queued last.
    while (first->CanMove && frames++ < 400) Step();
    EXPECT_FLOAT_EQ(first->transform().position().x, 0);
    // back() on an empty list is undefined, so the test has to stop here if nothing was parked.
    ASSERT_FALSE(lane->CarsInStart.empty());
    EXPECT_EQ(lane->CarsInStart.back().get(), first);

    int parks = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const std::size_t parked = lane->CarsInStart.size();
        Step();
        // Counts frames in which the list grew. A car leaving in the same frame as another is
        // parked hides that parking, so the total is a lower bound and is compared with >=.
        parks += lane->CarsInStart.size() > parked;
    }
    EXPECT_GE(parks, 3);
}

TEST_F(LaneTest, CarsMoveAFixedStepPerFrameEvenWhilePaused) {
    BuildLane(1);
    // The first frame lets the lane schedule its own start, which the cancel then removes. The
    // direct call is left as the only release.
    Step();
    lane->cancel_invoke();
    lane->StartNewCar();
    ASSERT_EQ(Driving(), 1);
    const float x0 = all[0]->transform().position().x;
    // Stopped only after the release, so the pause affects the driving alone. Ten frames at 0.3
    // must still add 3 units.
    w->time().set_time_scale(0);
    Step(10);
    EXPECT_NEAR(all[0]->transform().position().x - x0, 3, 1e-4f);
}

TEST_F(LaneTest, ACarWhoseTargetIsShortOfTheEndStaysThere) {
    BuildLane(1, 20);
    Run(10);
    EXPECT_TRUE(all[0]->CanMove);
    // 20 is not a multiple of 0.3: 66 steps reach 19.8 and the last one is cut to 0.2. The exact
    // comparison would catch a car that overshoots its target.
    EXPECT_FLOAT_EQ(all[0]->transform().position().x, 20);
    EXPECT_TRUE(lane->CarsInStart.empty());
}

TEST_F(LaneTest, AnEmptyLaneKeepsRetryingUntilACarIsParked) {
    BuildLane(0);
    // Just past the 3.5 seconds of the first release attempt, so what is pending now is a retry.
    Run(3.6f);
    EXPECT_TRUE(lane->is_invoking(&RoadLeveLineController::StartNewCar));
    Run(5);
    EXPECT_TRUE(lane->is_invoking(&RoadLeveLineController::StartNewCar));

    // A car parked later is released by the running retry within a second.
    engine::object& o = w->create_object("RoadLevelCar");
    auto& car = o.add_component<CarRoadLevel>();
    // Calls the lane's handler directly in place of a drive into the end trigger. This car has
    // neither collider nor target, which is enough because only its release is checked.
    lane->OnCarInEnd(car);
    Run(1.05f);
    EXPECT_TRUE(car.CanMove);
    // The retry ends once a car has been released.
    EXPECT_FALSE(lane->is_invoking(&RoadLeveLineController::StartNewCar));
}

class WanderingBotTest : public ObstacleTest {
protected:
    // The fixed default seed makes the randomly drawn targets repeat from run to run.
    void BuildBot(std::uint64_t seed = 1) {
        Build(
            [&](engine::world& s) {
                AddFloor(s);
                engine::object& o = s.create_object("Bot");
                o.transform().set_position(vec3{0, 0, 0});
                body = &o.add_component<engine::rigid_body>();
                // Kinematic while the agent moves the bot. The jump test watches this flag go off
                // at take-off and come back on at landing.
                body->is_kinematic = true;
                o.add_component<engine::capsule_collider>().center = vec3{0, 1, 0};
                agent = &o.add_component<engine::nav_agent>();
                animator = &s.create_object("Model", &o).add_component<engine::animator>();
                bot = &o.add_component<BotStupid>();
                bot->wanderRadius = 20;
            },
            seed);
    }
    BotStupid* bot = nullptr;
    engine::rigid_body* body = nullptr;
    engine::nav_agent* agent = nullptr;
    engine::animator* animator = nullptr;
};

TEST_F(WanderingBotTest, PicksANewTargetEveryWanderTimerSeconds) {
    BuildBot();
    bot->makeJumpInTime = 1000;  // no jump in this test
    Step(2);
    ASSERT_TRUE(agent->has_path());
    EXPECT_EQ(animator->get_float("HorizontalSpeed"), 10);
    const vec3 first = agent->destination();
    Run(9.5f);
    EXPECT_EQ(agent->destination(), first);
    // 9.5 + 0.6 seconds crosses the 10 second mark, so the change is pinned to a window around it.
    Run(0.6f);
    EXPECT_NE(agent->destination(), first);
    const vec3 d = agent->destination();
    EXPECT_LE(std::hypot(d.x, d.z), 45);  // within the radius of the drawn point
}

TEST_F(WanderingBotTest, AJumpSwitchesTheAgentOffAndItWalksAgainOnePointThreeSecondsLater) {
    BuildBot();
    Step();
    // Changed after the first frame and together with a zeroed timer, so the jump comes about half
    // a second from here.
    bot->makeJumpInTime = 0.5f;
    bot->timerJump = 0;
    for (int i = 0; i < 30 && agent->enabled(); ++i) Step();
    ASSERT_FALSE(agent->enabled());
    const float jumpedAt = w->time().time();
    // Physics has to move the body during the jump, as the agent is off.
    EXPECT_FALSE(body->is_kinematic);

    // The next jump starts before this one has ended.
    bot->makeJumpInTime = 0.3f;
    Run(0.2f);
    // Consuming clears the first jump's trigger, so a trigger found set later can only come from
    // the second jump.
    EXPECT_TRUE(animator->consume_trigger("jump"));
    Run(0.2f);
    // The second jump may still be scheduled or may already have fired, depending on the frame it
    // falls in. Either one proves that the two overlap.
    ASSERT_TRUE(bot->is_invoking(&BotStupid::Jump) || animator->trigger_set("jump"));
    // Prevents a third jump from switching the agent off again while the test waits for the
    // return.
    bot->makeJumpInTime = 1000;
    const vec3 before = agent->destination();

    for (int i = 0; i < 60 && !agent->enabled(); ++i) Step();
    ASSERT_TRUE(agent->enabled());
    // Measured from the first take-off. The second jump began at least 0.3 seconds later, so a
    // return timed by that one would miss the tolerance.
    EXPECT_NEAR(w->time().time() - jumpedAt, 1.3f, 2 * kFrame);  // the first jump's return
    EXPECT_TRUE(body->is_kinematic);
    Step(2);
    EXPECT_NE(agent->destination(), before);  // a new target at once
    EXPECT_EQ(animator->get_float("HorizontalSpeed"), 10);
}

}  // namespace
}  // namespace obstacle_test
