// Red-light bots and the level's outcome: running to the finish line, the stop-or-fail roll at
// red light with its rocket or kill-order entry, and the wins by the finish, by the last bot and
// by the guard's kills, and the guard's failure after three innocent shots.

#include <algorithm>
#include <set>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/SecurityController.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/outline.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

class RedLightBotsTest : public ChallengeTest {
protected:
    /// The level with `count` bots in a row along z at x = 0, no bat drops, both players and the
    /// kill order; started.
    void Make(bool guardMode, int count, std::uint64_t seed = 1) {
        Player::PlayerIsSecurity = guardMode;
        bots.clear();
        Build(
            [&](engine::world& s) {
                AddFloor(s);
                contestant = &AddContestant(s, vec3{-10, 0, -25});
                guard = AddGuardPlayer(s, vec3{-10, 0, -28}).get_component<Player>();
                order = &AddKillOrder(s);
                level = &AddLevel(s);
                level->BatObject.clear();
                engine::object& finish = AddFinish(s);
                for (int i = 0; i < count; ++i) bots.push_back(AddBot(s, vec3{0, 0, 3.0f * i - 10}, &finish).get_component<BotController>());
            },
            seed);
        Step();
        Run(0.2f);  // past the bots' look-up of the kill order
    }
    static BotCommon& Common(BotController* b) { return *b->_botCommon; }
    Player& ContestantPlayer() { return *contestant->get_component<Player>(); }
    /// Moves the bot into the finish zone (its agent off, so it stays there).
    void EnterFinish(BotController* b) {
        b->agent->set_enabled(false);
        b->transform().set_position(vec3{kFinishX, 0, 10});
        Step();
    }
    std::set<RocketScript*> RocketSet() const {
        const auto all = Rockets(*w);
        return {all.begin(), all.end()};
    }

    engine::object* contestant = nullptr;
    Player* guard = nullptr;
    SecurityController* order = nullptr;
    RedLightController* level = nullptr;
    std::vector<BotController*> bots;
};

TEST_F(RedLightBotsTest, AtRedLightEachBotStopsOrFailsWithItsRocketOrItsKillOrderEntry) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make(guardMode, 12, 5);
        BotController* finished = bots[0];
        level->AddCompletedLevelBot(&Common(finished));
        BotController* dead = bots[1];
        dead->DieBot();
        int stops = 0, fails = 0;
        for (int round = 0; round < 6; ++round) {
            ForceGreenLight(*level);
            Step();
            const auto before = RocketSet();
            ForceRedLight(*level);
            std::vector<RocketScript*> fresh;
            for (RocketScript* r : RocketSet())
                if (!before.count(r)) fresh.push_back(r);

            std::size_t failedNow = 0;
            for (std::size_t i = 2; i < bots.size(); ++i) {
                BotController* b = bots[i];
                EXPECT_FLOAT_EQ(b->agent->speed(), guardMode ? 3.0f : 3.5f);
                // Released by the green step, so a bot that is not stopped now rolled a failure.
                const bool stopped = b->agent->is_stopped();
                EXPECT_EQ(stopped, !b->BotAnimator->get_bool("RunBot"));
                if (stopped) {
                    ++stops;
                    continue;
                }
                ++fails;
                ++failedNow;
                EXPECT_TRUE(Common(b).BotFailed);
                const auto aimed = std::count_if(fresh.begin(), fresh.end(),
                                                 [b](RocketScript* r) { return r->Player.get() == &b->object(); });
                EXPECT_EQ(aimed, guardMode ? 0 : 1);
                if (guardMode) {
                    const auto& queue = order->toKillsBots;
                    EXPECT_NE(std::find(queue.begin(), queue.end(), Common(b).BotNumber), queue.end());
                    EXPECT_TRUE(b->object().get_component_in_children<engine::outline>(true)->enabled());
                }
            }
            EXPECT_EQ(fresh.size(), guardMode ? 0 : failedNow);
            // The finished bot and the dead one take no part.
            EXPECT_FALSE(finished->agent->is_stopped());
            EXPECT_FALSE(Common(finished).BotFailed);
            EXPECT_FALSE(Common(dead).BotFailed);
        }
        EXPECT_GT(fails, 0);
        EXPECT_GT(stops, 5 * fails);
    }
}

TEST_F(RedLightBotsTest, BotsRunToTheirPlaceOnTheFinishLineOnlyInGreenLight) {
    Make(false, 3, 2);
    ForceGreenLight(*level);
    std::vector<vec3> places, starts;
    for (BotController* b : bots) {
        EXPECT_GE(b->RandomForFinish, -12);
        EXPECT_LE(b->RandomForFinish, 55);
        EXPECT_EQ(b->targetPosition.get(), b->FinishObject.get());
        places.push_back(vec3{kFinishX, 0, b->RandomForFinish});
        starts.push_back(b->transform().position());
    }
    Run(3);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_TRUE(bots[i]->BotAnimator->get_bool("RunBot"));
        EXPECT_LT(engine::distance(bots[i]->agent->destination(), places[i]), 0.1f);
        EXPECT_GT(engine::distance(starts[i], places[i]) - engine::distance(bots[i]->transform().position(), places[i]), 6.0f);
    }

    ForceRedLight(*level);
    Run(0.6f);  // braking
    std::vector<vec3> held;
    for (BotController* b : bots) held.push_back(b->transform().position());
    Run(2);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        if (bots[i]->IsDead()) continue;  // its rocket caught it
        const float moved = engine::distance(held[i], bots[i]->transform().position());
        if (bots[i]->agent->is_stopped())
            EXPECT_LT(moved, 0.2f);
        else
            EXPECT_GT(moved, 3.0f);  // a failing bot runs on through red light
    }
}

TEST_F(RedLightBotsTest, InContestantModeTheLastBotToFinishGivesTheContestantTheWin) {
    Make(false, 3, 2);
    ForceGreenLight(*level);  // held green: nobody fails
    ASSERT_TRUE(RunUntil([&] { return level->BotsCompletedLevel.size() == 3; }, 40));
    EXPECT_TRUE(ContestantPlayer().PlayerWin);
    for (BotController* b : bots) EXPECT_LT(std::abs(b->transform().position().x - kFinishX), 1.5f);
}

TEST_F(RedLightBotsTest, FinishZoneCountsOnlyBotsThatHaveNotFailed) {
    Make(false, 3);
    Common(bots[0]).OnFailedBot();
    EnterFinish(bots[0]);
    bots[2]->DieBot();  // a body carried into the zone has not finished
    EnterFinish(bots[2]);
    EnterFinish(bots[1]);
    EXPECT_EQ(level->BotsCompletedLevel.size(), 1u);
    EXPECT_EQ(level->BotsCompletedLevel[0].get(), &Common(bots[1]));
    EnterFinish(bots[1]);  // recorded once
    EXPECT_EQ(level->BotsCompletedLevel.size(), 1u);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    // A finished bot is left alone by every later red light.
    for (int i = 0; i < 20; ++i) {
        ForceRedLight(*level);
        EXPECT_FALSE(bots[1]->agent->is_stopped());
        EXPECT_FALSE(Common(bots[1]).BotFailed);
    }
}

TEST_F(RedLightBotsTest, TheContestantWinsByEnteringTheFinishZoneButNotInGuardMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make(guardMode, 1);
        contestant->transform().set_position(vec3{kFinishX, 0, 0});
        Step(2);
        EXPECT_EQ(ContestantPlayer().PlayerWin, !guardMode);
        EXPECT_FALSE(guard->PlayerWin);
    }
}

TEST_F(RedLightBotsTest, TheGuardWinsOnceEveryBotIsShotOrFinishedEachCountingOnce) {
    Make(true, 3);
    BotController* runner = bots[0];
    BotController* cheat = bots[1];
    BotController* innocent = bots[2];
    Common(cheat).OnFailedBot();
    EnterFinish(cheat);  // a failed bot at the finish waits there to be shot
    EnterFinish(runner);
    EXPECT_EQ(level->BotsCompletedLevel.size(), 1u);
    GuardShot(*guard, runner->object());  // finished, then shot: still one bot
    EXPECT_EQ(guard->KilledBots.size(), 1u);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    GuardShot(*guard, cheat->object());
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    GuardShot(*guard, cheat->object());  // a dead bot is not counted again
    EXPECT_EQ(guard->KilledBots.size(), 2u);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
    // The dead bots' objects go 20 s after their death; they still count.
    const engine::handle<BotController> cheatGone(cheat);
    innocent->agent->set_enabled(false);
    ForceGreenLight(*level);
    Run(21);
    ASSERT_FALSE(cheatGone);
    GuardShot(*guard, innocent->object());
    EXPECT_TRUE(ContestantPlayer().PlayerWin);
    EXPECT_FALSE(guard->PlayerDie);
}

TEST_F(RedLightBotsTest, ThreeShotsAtInnocentBotsFailTheGuard) {
    Make(true, 5);
    Common(bots[0]).OnFailedBot();
    GuardShot(*guard, bots[0]->object());  // a rule-breaker: not wrong
    GuardShot(*guard, bots[1]->object());
    GuardShot(*guard, bots[2]->object());
    EXPECT_EQ(guard->failedShootsAmount, 2);
    EXPECT_FALSE(guard->PlayerDie);
    GuardShot(*guard, bots[3]->object());
    EXPECT_TRUE(guard->PlayerDie);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
    EXPECT_FALSE(ContestantPlayer().PlayerWin);
}

}  // namespace
}  // namespace challenge_test
