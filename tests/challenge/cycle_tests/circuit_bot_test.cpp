// The circuit bot: its waits, the walk from waypoint to waypoint with the waits between, the
// move behind the finish after the last one, its death while waiting, its delayed failure, and
// a real walk of the circuit on the nav mesh.

#include <algorithm>
#include <string>

#include "challenge/cycle_tests/BotCycleTests.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/nav/nav_agent.h"
#include "tests/challenge/cycle_tests/cycle_fixture.h"

namespace cycle_test {
namespace {

using engine::vec3;

// The tests place the bot by hand next to its waypoints instead of letting it walk, except where
// walkingBots is set.
class CircuitBotTest : public CircuitTest {
protected:
    /// Puts the bot's wrapper `off` units short of its current waypoint (along -z) and runs a frame.
    void Approach(BotCycleTests& bot, float off) {
        // The index is used unchecked, so this may only be called while the bot still has a
        // waypoint ahead. After the last one the index equals the number of points.
        const vec3 point = bot.points[static_cast<std::size_t>(bot.currentPointIndex)]->transform().position();
        bot.BotWrapper->transform().set_position(point - vec3{0, 0, off});
        Step();
    }
    // The area behind the finish is a box around (30, 1, 40) reaching 2, 1 and 3 units each way;
    // the extra 0.001 allows for rounding.
    static bool InArea(vec3 p) {
        return std::abs(p.x - 30) <= 2.001f && std::abs(p.y - 1) <= 1.001f && std::abs(p.z - 40) <= 3.001f;
    }
};

// Two hundred bots are made so that the lowest and the highest possible wait both turn up. For leg
// 1, with 13 values from 7 to 19, even draws miss a given end about once in ten million tries.
TEST_F(CircuitBotTest, StartTakesItsPartsDrawsItsWaitsAndWalksToTheFirstWaypoint) {
    Make({.bots = 200, .waypoints = 2, .walkingBots = true});
    const BotCycleTests& first = *bots[0];
    ASSERT_EQ(first.points.size(), 2u);
    EXPECT_EQ(first.points[0]->name(), "point0");
    EXPECT_EQ(first.BotWrapper->name(), "BotWrapper");
    EXPECT_EQ(&first.agent->object(), first.BotWrapper.get());
    EXPECT_EQ(first._cycleTestLevelController.get(), level);
    EXPECT_LT(engine::distance(first.agent->destination(), first.points[0]->transform().position()), 0.5f);
    EXPECT_TRUE(first._animator->trigger_set("walk"));

    // Lowest and highest wait in whole seconds, both inclusive, by index into timeToTest. Entry 0
    // is only a filler: the loop starts at 1, as no wait comes before the first waypoint.
    const int bounds[6][2] = {{0, 0}, {7, 19}, {8, 16}, {5, 14}, {5, 14}, {5, 14}};
    for (std::size_t leg = 1; leg < 6; ++leg) {
        SCOPED_TRACE(leg);
        int lo = 1000, hi = -1000;
        for (const BotCycleTests* b : bots) {
            lo = std::min(lo, b->timeToTest[leg]);
            hi = std::max(hi, b->timeToTest[leg]);
        }
        EXPECT_EQ(lo, bounds[leg][0]);
        EXPECT_EQ(hi, bounds[leg][1]);
    }
}

// A waypoint counts as reached somewhere between 1.6 and 1.4 units away. Reaching it moves the
// index on at once, and the wait is served with the index already at the next waypoint.
TEST_F(CircuitBotTest, WalksWaitsAndAfterTheLastWaypointGoesBehindTheFinish) {
    Make({.bots = 1, .waypoints = 3});
    BotCycleTests& bot = *bots[0];
    Approach(bot, 1.6f);
    EXPECT_EQ(bot.currentPointIndex, 0);
    EXPECT_FALSE(bot.stayOnPlace);

    for (int stop = 1; stop <= 2; ++stop) {
        SCOPED_TRACE(stop);
        Approach(bot, 1.4f);
        EXPECT_EQ(bot.currentPointIndex, stop);
        EXPECT_TRUE(bot.stayOnPlace);
        EXPECT_TRUE(bot._animator->trigger_set("idle"));
        // The walk trigger is still set from before, so it is cleared; the checks below then see
        // only one fired when the wait ends.
        bot._animator->reset_trigger("walk");
        Run(WaitLeft(bot) - 0.1f);
        EXPECT_TRUE(bot.stayOnPlace);
        EXPECT_FALSE(bot._animator->trigger_set("walk"));
        Run(0.2f);
        EXPECT_FALSE(bot.stayOnPlace);
        EXPECT_TRUE(bot._animator->trigger_set("walk"));
    }
    EXPECT_FALSE(bot.completedCycle);
    // The third of three waypoints starts no wait: the bot is done in the same frame and is moved
    // into the area behind the finish, with its index one past the last point.
    Approach(bot, 0.5f);
    EXPECT_TRUE(bot.completedCycle);
    EXPECT_EQ(bot.currentPointIndex, 3);
    EXPECT_TRUE(InArea(bot.transform().position()));
    Run(1);  // done: nothing more happens
    EXPECT_EQ(bot.currentPointIndex, 3);
}

TEST_F(CircuitBotTest, BotKilledWhileWaitingNeitherWalksOnNorFiresWalk) {
    for (bool byGuardPlayer : {false, true}) {
        SCOPED_TRACE(byGuardPlayer ? "guard player's shot" : "guard bot's shot");
        Make({.bots = 1, .waypoints = 3});
        BotCycleTests& bot = *bots[0];
        Approach(bot, 0.5f);
        ASSERT_TRUE(bot.stayOnPlace);
        // The qualified call runs the base version without virtual dispatch, the other one the
        // bot's own version. Both ways of dying must stop the circuit.
        if (byGuardPlayer)
            bot.BotCommon::OnDie();
        else
            bot.OnDie();
        EXPECT_TRUE(bot._animator->trigger_set("die"));
        bot._animator->reset_trigger("walk");
        // Twenty seconds outlast the longest possible wait of 19 s, so a wait that went on
        // counting would have ended by now.
        Run(20);
        EXPECT_TRUE(bot.stayOnPlace);
        EXPECT_EQ(bot.currentPointIndex, 1);
        EXPECT_FALSE(bot._animator->trigger_set("walk"));
    }
}

TEST_F(CircuitBotTest, DelayedFailureFallsDueAfterTheGivenTime) {
    Make({.bots = 1});
    BotCycleTests& bot = *bots[0];
    // The set-up may have doomed this bot and scheduled a failure of its own; that one is dropped
    // so that only the 3 s call can fall due.
    bot.cancel_invoke(&BotCommon::OnFailedBot);
    bot.InvokeBotFail(3);
    Run(2.9f);
    EXPECT_FALSE(bot.BotFailed);
    Run(0.2f);
    EXPECT_TRUE(bot.BotFailed);
}

TEST_F(CircuitBotTest, WaypointsBeyondSixAreCutOffAndNoPointsMeansNoCircuit) {
    Make({.bots = 2, .waypoints = 8});
    EXPECT_EQ(bots[0]->points.size(), 6u);
    // With the sixth waypoint reached the circuit is done, no wait is read past the table.
    for (int stop = 0; stop < 6; ++stop) {
        Approach(*bots[0], 0.5f);
        // A value beyond any wait ends the stay in the next frame, so the loop need not run
        // through the real waits.
        bots[0]->stayTimer = 100;
        Step();
    }
    EXPECT_TRUE(bots[0]->completedCycle);

    w->destroy(*bots[1]->object().find_child("points"));
    Step();
    // With the list empty there is no waypoint to read, so the bot must stay at index 0 and must
    // not take "no points left" for a finished circuit.
    bots[1]->points.clear();
    Run(1);
    EXPECT_FALSE(bots[1]->completedCycle);
    EXPECT_EQ(bots[1]->currentPointIndex, 0);
}

TEST_F(CircuitBotTest, WalksTheWholeCircuitOnTheNavMeshAndEndsBehindTheFinish) {
    Make({.bots = 2, .waypoints = 3, .walkingBots = true});
    // Waits of 1 s replace the drawn ones, which can reach 19 s, so the whole walk fits into the
    // 20 s limit.
    for (BotCycleTests* b : bots) b->timeToTest.fill(1);
    ASSERT_TRUE(RunUntil([&] { return bots[0]->completedCycle && bots[1]->completedCycle; }, 20));
    for (BotCycleTests* b : bots) {
        EXPECT_TRUE(InArea(b->transform().position()));
        // The agent's goal must lie in the area too; an old goal on the circuit would make the
        // still enabled agent walk back.
        EXPECT_TRUE(InArea(b->agent->destination()));
        EXPECT_TRUE(b->agent->enabled());
    }
}

}  // namespace
}  // namespace cycle_test
