// The circuit controller: the trigger order, the set-up, the doomed bots, the 72 s timer with
// its display, the outcome at the end of the time in both modes, the guard bots' shots at the
// failed bots, and the freeze and release of the contestant.

#include <algorithm>
#include <set>
#include <string>

#include "challenge/bots/BotSecurity.h"
#include "challenge/bots/SecurityController.h"
#include "challenge/cycle_tests/BotCycleTests.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/anim/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/Player.h"
#include "tests/challenge/cycle_tests/cycle_fixture.h"

namespace cycle_test {
namespace {

using engine::vec3;

class ControllerTest : public CircuitTest {
protected:
    /// Steps until the end of the time has been handled (that frame included).
    void RunToEnd() { ASSERT_TRUE(RunUntil([&] { return level->timerEnd; }, 80)); }
    bool Failed(const BotCycleTests* bot) const {
        return std::any_of(level->failedBots.begin(), level->failedBots.end(),
                           [bot](const auto& h) { return h.get() == bot; });
    }
    // ShootActive marks a guard from the moment it is given a victim until ShootEnd, so this
    // counts the guards that cannot take another.
    int BusyGuards() const {
        return static_cast<int>(std::count_if(guards.begin(), guards.end(), [](BotSecurity* g) { return g->ShootActive; }));
    }
};

TEST_F(ControllerTest, ExactlyTheNamedTriggerIsOpen) {
    Make({});
    struct Case {
        int n;
        std::array<bool, 6> open;
    };
    // An empty list of flags means that all six are closed. The numbers 0, 6, -1 and 98 name no
    // trigger, and they must still close trigger 3, opened just before.
    const Case cases[] = {
        {1, {true, false, false, false, false, false}}, {2, {false, true, false, false, false, false}},
        {3, {false, false, true, false, false, false}}, {4, {false, false, false, true, false, false}},
        {5, {false, false, false, false, true, false}}, {99, {false, false, false, false, false, true}},
        {0, {}},  {6, {}}, {-1, {}}, {98, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        level->setTriggerTest(3);  // some other trigger open before
        level->setTriggerTest(c.n);
        EXPECT_EQ(OpenTriggers(), c.open);
    }
}

TEST_F(ControllerTest, SetupOpensTriggerOneAndPlacesTheContestantOnlyInContestantMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.bots = 2, .guards = 3, .guardMode = guardMode});
        EXPECT_EQ(OpenTriggers(), (std::array<bool, 6>{true, false, false, false, false, false}));
        EXPECT_EQ(level->bots.size(), 2u);
        EXPECT_EQ(level->securityBots.size(), 3u);
        EXPECT_EQ(level->PlayerSecutiry.get(), &GuardPlayer());
        EXPECT_EQ(level->PlayerObject.get(), contestant);
        EXPECT_EQ(level->userPlace.get(), startPlace);
        const float off = engine::distance(contestant->transform().position(), startPlace->transform().position());
        // In guard mode the contestant must be left where it was created, more than 5 units from
        // the start; otherwise it is put on the start place and turned to 90 degrees.
        if (guardMode) {
            EXPECT_GT(off, 5);
        } else {
            EXPECT_LT(off, 0.2f);
            EXPECT_NEAR(contestant->transform().euler_angles().y, 90, 0.5f);
        }
    }
}

// Each run of the set-up dooms a bot not yet doomed when its draw is above 0.7, so after two runs
// about 51 % of the bots are doomed; their failure falls due 10 to 60 s after the run.
TEST_F(ControllerTest, TwoSetupsDoomAboutHalfTheBotsOnceEachWithTheirFailureDueInTenToSixtySeconds) {
    Make({.bots = 400, .waypoints = 1});
    const std::size_t afterFirst = level->failedBots.size();
    EXPECT_NEAR(static_cast<double>(afterFirst) / 400, 0.3, 0.07);
    level->Setup();
    const std::size_t afterSecond = level->failedBots.size();
    EXPECT_NEAR(static_cast<double>(afterSecond) / 400, 0.51, 0.07);
    // A set drops repeats, so equal sizes prove that the second run did not list a bot twice.
    std::set<const BotCycleTests*> distinct;
    for (const auto& h : level->failedBots) distinct.insert(h.get());
    EXPECT_EQ(distinct.size(), afterSecond);

    auto failedCount = [&] {
        return std::count_if(bots.begin(), bots.end(), [](const BotCycleTests* b) { return b->BotFailed; });
    };
    // The runs add up to 9.8 s, 44.8 s and 60.1 s: before the first possible failure, in the midst
    // of them, and after the last one.
    Run(9.8f);
    EXPECT_EQ(failedCount(), 0);
    Run(35);
    EXPECT_GT(failedCount(), 0);
    EXPECT_LT(failedCount(), static_cast<long>(afterSecond));
    Run(15.3f);  // past 60 s after both runs
    EXPECT_EQ(failedCount(), static_cast<long>(afterSecond));
    // At about 60 s the timer of 72 s is still running, so the failures seen so far come from the
    // dooming alone and must match the list exactly.
    for (const BotCycleTests* b : bots) EXPECT_EQ(b->BotFailed, Failed(b));
}

TEST_F(ControllerTest, DisplayShowsWholeMinutesAndSecondsWithOneDecimal) {
    Make({});
    // One frame has already been counted, but 72 - 1/30 = 71.97 rounds to 72.0 and still shows as
    // 1 and 12.0.
    EXPECT_EQ(minutes->get(), "1");
    EXPECT_EQ(seconds->get(), "12.0");
    struct Case {
        float left;
        const char* minutes;
        const char* seconds;
    };
    // The time is rounded to tenths before it is split: 59.96 becomes 60.0 and shows as 1 and
    // 00.0, not as 0 and 60.0. Seconds below ten get a leading zero, so 61.5 shows as 1 and 01.5.
    const Case cases[] = {
        {72, "1", "12.0"}, {61.5f, "1", "01.5"}, {60, "1", "00.0"}, {59.5f, "0", "59.5"}, {59.96f, "1", "00.0"},
        {5.04f, "0", "05.0"}, {0.3f, "0", "00.3"}, {0, "0", "00.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        level->_levelTimer = c.left;
        level->UpdateTimerVisual();
        EXPECT_EQ(minutes->get(), c.minutes);
        EXPECT_EQ(seconds->get(), c.seconds);
    }
}

TEST_F(ControllerTest, TimerCountsFromTheFirstFrameStandsStillAtScaleZeroAndStopsAtZero) {
    // Built without labels, so the timer also has to run when there is no display to write to.
    Make({.labels = false});
    Run(2);
    // The extra frame is the one that has already run when Make returns.
    EXPECT_NEAR(level->_levelTimer, 72 - 2 - challenge_test::kFrame, 1e-3f);
    w->time().set_time_scale(0);
    Run(1);
    EXPECT_NEAR(level->_levelTimer, 72 - 2 - challenge_test::kFrame, 1e-3f);
    EXPECT_FALSE(level->timerEnd);
    w->time().set_time_scale(1);
    RunToEnd();
    // Compared exactly: the last step would overshoot zero, so the timer has to be set to 0 and
    // not left slightly negative.
    EXPECT_EQ(level->_levelTimer, 0);
    Run(1);
    EXPECT_EQ(level->_levelTimer, 0);
}

TEST_F(ControllerTest, EndLabelsReadZero) {
    Make({});
    RunToEnd();
    EXPECT_EQ(minutes->get(), "0");
    EXPECT_EQ(seconds->get(), "00.0");
}

// The death comes in the frame in which the time runs out, the first shots 2 s later. The checks
// at 1.9 s and 2.1 s after the end enclose that delay, and the one at 60 s shows that nothing
// happens early.
TEST_F(ControllerTest, ContestantWhoDidNotFinishDiesInTheFrameTheTimeRunsOutBeforeAnyShot) {
    Make({.bots = 2, .guards = 2});
    Run(60);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
    RunToEnd();
    EXPECT_TRUE(ContestantPlayer().PlayerDie);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    EXPECT_EQ(BusyGuards(), 0);
    Run(1.9f);
    EXPECT_EQ(BusyGuards(), 0);
    Run(0.2f);
    EXPECT_EQ(BusyGuards(), 2);
}

TEST_F(ControllerTest, ContestantWhoFinishedWinsTwoSecondsAfterTheEndNeverEarlier) {
    // The win depends on the end of the time and not on when the contestant finished, so an early,
    // a middle and a last-moment finish must behave alike.
    for (float finishAt : {1.0f, 40.0f, 71.9f}) {
        SCOPED_TRACE(finishAt);
        Make({});
        Run(finishAt);
        // The flag is set directly in place of a walk through the stations; the end of the time
        // decides between win and death by it.
        level->PlayerCompletedLevel = true;
        RunToEnd();
        EXPECT_FALSE(ContestantPlayer().PlayerWin);
        EXPECT_FALSE(ContestantPlayer().PlayerDie);
        Run(1.9f);
        EXPECT_FALSE(ContestantPlayer().PlayerWin);
        Run(0.2f);
        EXPECT_TRUE(ContestantPlayer().PlayerWin);
        EXPECT_FALSE(ContestantPlayer().PlayerDie);
    }
}

// Doomed bots are shot whether or not they finished; at the end the unfinished ones join them.
TEST_F(ControllerTest, EndFailsUnfinishedBotsAndKeepsDoomedFinishedOnes) {
    Make({.bots = 4});
    // Drops what the set-up left behind, both the level's pending calls and its random picks, so
    // that the list holds only the bot chosen here.
    level->cancel_invoke();
    level->failedBots.clear();
    level->failedBots.emplace_back(bots[0]);
    bots[0]->completedCycle = true;  // doomed and finished
    bots[1]->completedCycle = true;  // finished, never doomed
    RunToEnd();
    std::vector<const BotCycleTests*> listed;
    for (const auto& h : level->failedBots) listed.push_back(h.get());
    // The doomed bot keeps its place at the front and the unfinished ones follow in the order of
    // the bots. Bot 1 finished and was not doomed, so it is missing.
    EXPECT_EQ(listed, (std::vector<const BotCycleTests*>{bots[0], bots[2], bots[3]}));
}

// A pass gives each free guard one failed bot and takes that bot off the list: 5 bots and 3 guards
// leave 2 waiting. Passes repeat while bots are waiting.
TEST_F(ControllerTest, FiveFailedBotsAndThreeGuardsAreServedThreeNowAndTheRestWhenGuardsAreFree) {
    Make({.bots = 5, .guards = 3});
    RunToEnd();
    ASSERT_EQ(level->failedBots.size(), 5u);
    Run(2.05f);
    EXPECT_EQ(BusyGuards(), 3);
    EXPECT_EQ(level->failedBots.size(), 2u);
    // Three different victims for three guards show that no bot was given out twice. The null
    // check is needed because a set would count a missing victim as one of the three.
    std::set<const BotCommon*> victims;
    for (BotSecurity* g : guards) victims.insert(g->BotCycleTests.get());
    EXPECT_EQ(victims.size(), 3u);
    EXPECT_FALSE(victims.count(nullptr));

    // Still busy at the next pass: nobody new is served, and the pass repeats.
    Run(3.5f);
    EXPECT_EQ(level->failedBots.size(), 2u);

    for (BotSecurity* g : guards) {
        // The guard holds its victim by the base type, so the cast is needed to reach the circuit
        // bot's own flag.
        auto* victim = dynamic_cast<BotCycleTests*>(g->BotCycleTests.get());
        ASSERT_NE(victim, nullptr);
        ShotEvent(*g);
        EXPECT_TRUE(victim->isDie);
        // The circuit bot and its base each have a field called isDie. A guard bot's shot sets the
        // one in the circuit bot and leaves the base's alone, so code that reads the flag has to
        // pick the right type.
        EXPECT_FALSE(victim->BotCommon::isDie);
        EXPECT_TRUE(victim->_animator->trigger_set("die"));
        // Ends the shot and makes the guard free for the next pass; until then it stays busy
        // although its victim is dead.
        g->ShootEnd();
    }
    Run(3.5f);
    EXPECT_TRUE(level->failedBots.empty());
    // Two bots were left for three free guards, so one guard has nothing to do.
    EXPECT_EQ(BusyGuards(), 2);
    Run(10);
    // Nobody calls ShootEnd this time, so the count stays at 2; a further pass with an empty list
    // would not raise it.
    EXPECT_EQ(BusyGuards(), 2);  // no pass left
}

TEST_F(ControllerTest, NearestFreeGuardIsStrictlyCloserAndUnderTenThousand) {
    Make({.guards = 3});  // guards at x = -10, -4, 2 on z = 20
    engine::object& target = w->create_object("Target");
    struct Case {
        vec3 at;
        std::vector<int> busy;
        int expected;  // -1: none
    };
    // From (-4, 0, 21) with guard 1 busy, guards 0 and 2 are both 6 units off in x and 1 in z, so
    // the first one found is kept. The far targets test the limit: 20000 - 20 = 19980 is too far
    // for any guard, while 9990 - 20 = 9970 is still under 10000.
    const Case cases[] = {
        {{-4, 0, 21}, {}, 1},
        {{-4, 0, 21}, {1}, 0},        // equally far from 0 and 2: the earlier one
        {{-7, 0, 20}, {}, 0},         // equal distances keep the earlier guard
        {{2, 0, 0}, {0, 1, 2}, -1},
        {{0, 0, 20000}, {}, -1},
        {{2, 0, 9990}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z);
        // The flags are written for each guard in each case, so busy guards do not carry over from
        // the case before.
        for (std::size_t i = 0; i < guards.size(); ++i)
            guards[i]->ShootActive = std::find(c.busy.begin(), c.busy.end(), static_cast<int>(i)) != c.busy.end();
        target.transform().set_position(c.at);
        BotSecurity* found = level->GetNearestSecurityBot(&target);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : guards[static_cast<std::size_t>(c.expected)]);
    }
    EXPECT_EQ(level->GetNearestSecurityBot(nullptr), nullptr);
}

TEST_F(ControllerTest, GuardModeQueuesTheFailedBotsAndWinsWhenKillsMatchOnlyAfterTheEnd) {
    Make({.bots = 3, .guards = 2, .guardMode = true});
    // The kills are entered long before the end, so at 60 s they are already complete and still
    // must not bring the win.
    for (BotCycleTests* b : bots) GuardPlayer().KilledBots.emplace_back(*b);
    Run(60);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);

    RunToEnd();
    EXPECT_TRUE(level->gameCompletedSecurity);
    EXPECT_TRUE(ContestantPlayer().PlayerWin);
    for (BotCycleTests* b : bots) EXPECT_TRUE(b->BotFailed);
    // The guard player's orders go by bot number, so each failed bot has to appear in the list
    // under its BotNumber.
    for (BotCycleTests* b : bots)
        EXPECT_NE(std::find(order->toKillsBots.begin(), order->toKillsBots.end(), b->BotNumber), order->toKillsBots.end());
    // Four seconds are past the 2 s after which the guard bots would shoot in contestant mode;
    // here the shooting is left to the guard player.
    Run(4);
    EXPECT_EQ(BusyGuards(), 0);
}

// No bot finishes, so all three fail at the end, against two kills. The comparison is made again
// each frame, which is why one frame after the third kill is enough for the win.
TEST_F(ControllerTest, GuardModeWinWaitsForTheLastKill) {
    Make({.bots = 3, .guardMode = true});
    GuardPlayer().KilledBots.emplace_back(*bots[0]);
    GuardPlayer().KilledBots.emplace_back(*bots[1]);
    RunToEnd();
    ASSERT_EQ(level->failedBots.size(), 3u);
    Run(1);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    GuardPlayer().KilledBots.emplace_back(*bots[2]);
    Step();
    EXPECT_TRUE(ContestantPlayer().PlayerWin);
}

TEST_F(ControllerTest, FreezeAndReleaseTheContestantOnlyInContestantMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.guardMode = guardMode});
        // The walker is added after the set-up has run, so the freeze has to find it at the time
        // of the call.
        auto& walker = contestant->add_component<AdvancedWalkerController>();
        auto* animation = contestant->get_component<AnimationControl>();
        auto* body = contestant->get_component<engine::rigid_body>();
        auto* animator = contestant->get_component_in_children<engine::animator>();
        engine::object* rig = contestant->find_child("CameraRoot");

        // In guard mode this must change nothing. In contestant mode it switches off control,
        // animation and camera rig, makes the body kinematic and sets IsGrounded to true.
        level->DisablePlayer();
        EXPECT_EQ(walker.enabled(), guardMode);
        EXPECT_EQ(animation->enabled(), guardMode);
        EXPECT_EQ(rig->active_self(), guardMode);
        EXPECT_EQ(body->is_kinematic, !guardMode);
        EXPECT_EQ(animator->get_bool("IsGrounded"), !guardMode);

        level->EnablePlayer();
        EXPECT_TRUE(walker.enabled());
        EXPECT_TRUE(animation->enabled());
        EXPECT_TRUE(rig->active_self());
        EXPECT_FALSE(body->is_kinematic);
        // The release does not take IsGrounded back: it stays true after a freeze, and in guard
        // mode it was never set.
        EXPECT_EQ(animator->get_bool("IsGrounded"), !guardMode);
    }
}

TEST_F(ControllerTest, RandomPointsBehindTheFinishFillTheAreasBox) {
    Make({});
    // The start values are the wrong way round, the low one huge and the high one hugely negative,
    // so the first point replaces both on each axis.
    vec3 lo{1e9f}, hi{-1e9f};
    for (int i = 0; i < 400; ++i) {
        const vec3 p = level->GetRandomPosAfterCycle();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (int axis = 0; axis < 3; ++axis) {
        // The centre and the half extents of the finish area, taken per axis.
        const float c = vec3{30, 1, 40}[axis], e = vec3{2, 1, 3}[axis];
        EXPECT_GE(lo[axis], c - e - 1e-4f);
        EXPECT_LE(hi[axis], c + e + 1e-4f);
        EXPECT_LT(lo[axis], c - 0.8f * e);
        EXPECT_GT(hi[axis], c + 0.8f * e);
    }
}

}  // namespace
}  // namespace cycle_test
