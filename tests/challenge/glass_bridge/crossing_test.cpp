// Crossing the bridge: the fake pane of each pair, the tester's choice, the gathering on the real
// pane and the next test 7 s later, the fake pane under a tester in each mode, and the walk to
// the finish after the last pair.

#include <algorithm>

#include "challenge/bots/SecurityController.h"
#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/Player.h"
#include "tests/challenge/glass_bridge/glass_bridge_fixture.h"

namespace glass_test {
namespace {

using engine::vec3;

class CrossingTest : public GlassBridgeTest {
protected:
    engine::audio_source& BreakSound() const { return *level->glassesBrokeSound; }
    // Three signs are required together: no collision, no visible mesh and running particles. A
    // pane that is merely cracked keeps its collider and so does not count.
    static bool Shattered(GlassesLevelPlatform& pane) {
        return !pane.MeshCollider()->enabled() && !pane.MeshRenderer()->enabled() &&
               pane.object().get_component_in_children<engine::particle_system>()->is_playing();
    }
};

TEST_F(CrossingTest, TheStartMakesOnePaneOfEachPairFakeAndWaitsForTheIntro) {
    int firstFake = 0, pairs = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Make({.pairs = 5, .seed = seed});
        for (const MyStruct& p : level->PlatformsPairs) {
            // Inequality of the two flags means exactly one pane of the pair is fake.
            EXPECT_NE(p.platform1->isFakeGlass, p.platform2->isFakeGlass);
            firstFake += p.platform1->isFakeGlass ? 1 : 0;
            ++pairs;
        }
    }
    // Six seeds with five pairs make 30 pairs, and 30 / 5 is 6, so the first pane must be the fake
    // one 7 to 23 times. The wide band rejects a fixed side without demanding an even split.
    EXPECT_GT(firstFake, pairs / 5);
    EXPECT_LT(firstFake, pairs - pairs / 5);

    EXPECT_EQ(level->botsAmount, 4);
    EXPECT_EQ(level->bots.size(), 4u);
    EXPECT_EQ(level->FinishPoint.get(), finishPoint);
    EXPECT_EQ(level->PlayerScript.get(), contestant);
    EXPECT_EQ(&level->PlayerSecurity->object(), guard);
    // Eight seconds is longer than the 7 s between tests, so a test timer started along with the
    // level would have produced a tester by now.
    Run(8);
    EXPECT_TRUE(Testers().empty());
    EXPECT_EQ(level->ActivePlatformPairIndex, 0);
}

TEST_F(CrossingTest, ATesterGoesToAPaneOfTheActivePairAndABrokenPaneSendsItToTheOther) {
    for (bool fakeBroken : {false, true}) {
        SCOPED_TRACE(fakeBroken ? "fake pane broken" : "both intact");
        // Counts how often the fake pane is chosen over eight seeds. With both panes intact it
        // must be 1 to 7, so both sides occur; with the fake one broken it must be 0.
        int toFake = 0;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            Make({.pairs = 2, .seed = seed});
            if (fakeBroken) Pane(0, true).DestroyFakePlatform();
            level->BotChoosePlatform();
            const auto testers = Testers();
            ASSERT_EQ(testers.size(), 1u);
            // DestinationOff measures from where the agent is heading, so the choice can be read
            // at once without waiting for the walk.
            const bool fake = DestinationOff(*testers[0], Pane(0, true).Center()) < 0.3f;
            EXPECT_TRUE(fake || DestinationOff(*testers[0], Pane(0, false).Center()) < 0.3f);
            toFake += fake ? 1 : 0;
        }
        if (fakeBroken)
            EXPECT_EQ(toFake, 0);
        else
            EXPECT_TRUE(toFake > 0 && toFake < 8) << toFake;
    }
}

TEST_F(CrossingTest, NoTestWithoutBotsOrPairsLeft) {
    Make({.pairs = 1});
    level->bots.clear();
    level->BotChoosePlatform();
    EXPECT_TRUE(Testers().empty());

    Make({.pairs = 1});
    // With one pair the valid index is 0, so 1 means the bridge is already crossed. The call must
    // then neither pick a tester nor schedule another test.
    level->ActivePlatformPairIndex = 1;
    level->BotChoosePlatform();
    EXPECT_TRUE(Testers().empty());
    EXPECT_FALSE(level->is_invoking());
}

TEST_F(CrossingTest, TheRealPaneGathersEveryBotAndTheNextTestFollowsSevenSecondsLater) {
    Make({.pairs = 3});
    level->BotChoosePlatform();
    BotGlassesLevel* tester = Testers().at(0);
    GlassesLevelPlatform& real = Pane(0, false);
    // Puts the tester on the pane directly, which skips the walk and makes the result independent
    // of path finding.
    PutOn(*tester, real);

    EXPECT_EQ(level->LastGlassesRightPlatform.get(), &real);
    EXPECT_EQ(level->ActivePlatformPairIndex, 1);
    EXPECT_TRUE(Testers().empty());
    // The former tester is sent to the pane centre too, along with the bots that waited.
    for (BotGlassesLevel* b : bots) EXPECT_LT(DestinationOff(*b, real.Center()), 0.3f);
    EXPECT_TRUE(Pane(0, true).MeshCollider()->enabled());

    // Other bots, and the former tester coming back, do not count twice.
    for (BotGlassesLevel* b : bots) PutOn(*b, real);
    EXPECT_EQ(level->ActivePlatformPairIndex, 1);

    // The two runs bracket the delay: after 6.5 s there must be no tester yet, and 0.7 s later,
    // past the 7 s mark, there must be one.
    Run(6.5f);  // 7 s after the gathering, less the frames above
    EXPECT_TRUE(Testers().empty());
    Run(0.7f);
    const auto next = Testers();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(DestinationOff(*next[0], Pane(1, false).Center()) < 0.3f ||
                DestinationOff(*next[0], Pane(1, true).Center()) < 0.3f);

    // A tester passing a pane of a pair already crossed is not testing it.
    next[0]->transform().set_position(vec3{0, 0, -4});
    // A frame away from the pane, so that PutOn brings the bot onto it afresh.
    Step();
    PutOn(*next[0], real);
    EXPECT_EQ(level->ActivePlatformPairIndex, 1);
    // The bot keeps its testing role, since its own pair, index 1, is still undecided.
    EXPECT_TRUE(next[0]->IsBotCheckPlatform);
}

// Both modes share the bookkeeping: the tester leaves the list, the other pane is known to be real
// and the index advances. They differ in what becomes of the pane and the bot.
TEST_F(CrossingTest, AFakePaneBreaksUnderTheTesterOrCracksAndHoldsItInGuardMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.pairs = 3, .guardMode = guardMode});
        level->BotChoosePlatform();
        BotGlassesLevel* tester = Testers().at(0);
        GlassesLevelPlatform& fake = Pane(0, true);
        PutOn(*tester, fake);

        EXPECT_FALSE(Listed(tester));
        EXPECT_EQ(level->bots.size(), 3u);
        EXPECT_FALSE(tester->IsBotCheckPlatform);
        // The agent has to be off, or it would go on steering a body that should fall or stay put.
        EXPECT_FALSE(tester->AgentInBot()->enabled());
        // A fake pane settles the pair by elimination, so the remaining bots gather on its
        // neighbour although nobody has stood there.
        EXPECT_EQ(level->LastGlassesRightPlatform.get(), &Pane(0, false));
        EXPECT_EQ(level->ActivePlatformPairIndex, 1);
        EXPECT_TRUE(level->is_invoking(&GlassesLevelController::BotChoosePlatform));
        for (const auto& b : level->bots) EXPECT_LT(DestinationOff(*b, Pane(0, false).Center()), 0.3f);
        auto* body = tester->object().get_component<engine::rigid_body>();
        // A kinematic body is not moved by gravity, which holds the bot on the cracked pane in
        // guard mode; in contestant mode it falls.
        EXPECT_EQ(body->is_kinematic, guardMode);
        EXPECT_TRUE(BreakSound().is_playing());
        EXPECT_FLOAT_EQ(BreakSound().pitch(), guardMode ? 0.7f : 1.0f);

        if (!guardMode) {
            EXPECT_TRUE(Shattered(fake));
            Run(1);
            EXPECT_LT(tester->transform().position().y, -1.0f);
            continue;
        }
        EXPECT_TRUE(fake.MeshCollider()->enabled());
        EXPECT_TRUE(tester->BotFailed);
        EXPECT_EQ(tester->_glassesLevelPlatform.get(), &fake);
        // The kill order is kept as bot numbers, not as object references, so the search is for
        // BotNumber.
        const auto& queue = order->toKillsBots;
        EXPECT_NE(std::find(queue.begin(), queue.end(), tester->BotNumber), queue.end());
        Run(1);
        EXPECT_NEAR(tester->transform().position().y, 0, 0.05f);

        // The guard's shot breaks the cracked pane and lets the bot fall.
        BreakSound().stop();
        // The shot goes through the guard player, as in play, and completes what the crack began:
        // the pane shatters, the sound returns to pitch 1, and the bot's script is disabled.
        challenge_test::GuardShot(*guard->get_component<Player>(), tester->object());
        EXPECT_TRUE(Shattered(fake));
        EXPECT_FLOAT_EQ(BreakSound().pitch(), 1.0f);
        EXPECT_FALSE(tester->enabled());
        Run(1);
        EXPECT_LT(tester->transform().position().y, -1.0f);
    }
}

// After one result the index equals the number of pairs, so the survivors head for the finish with
// no further test scheduled. A fake pane costs one of the four bots, a real pane none.
TEST_F(CrossingTest, WithOnePairTheFirstResultSendsEveryBotToTheFinish) {
    for (bool fake : {false, true}) {
        SCOPED_TRACE(fake ? "fake pane" : "real pane");
        Make({.pairs = 1});
        level->BotChoosePlatform();
        BotGlassesLevel* tester = Testers().at(0);
        PutOn(*tester, Pane(0, fake));
        EXPECT_FALSE(level->is_invoking());
        EXPECT_EQ(level->bots.size(), fake ? 3u : 4u);
        for (const auto& b : level->bots) EXPECT_LT(DestinationOff(*b, finishPoint->transform().position()), 0.3f);
        // Longer than the 7 s delay, so a test scheduled by mistake would show up.
        Run(8);
        EXPECT_TRUE(Testers().empty());
    }
}

TEST_F(CrossingTest, LeftToThemselvesTheBotsCrossPairByPairAndOneReachesTheEndFirst) {
    std::size_t fell = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // One tester settles a pair, so four pairs cost at most four of the twelve bots and the
        // group cannot run out before the end.
        Make({.pairs = 4, .bots = 12, .seed = seed});
        level->BotChoosePlatform();
        int lastIndex = 0;
        bool inOrder = true;
        const bool ended = RunUntil(
            [&] {
                // The index may rise by at most one between two checks: going from 1 to 2 passes,
                // from 1 to 3 fails. A single skip keeps inOrder false for the rest of the run.
                inOrder = inOrder && level->ActivePlatformPairIndex - lastIndex <= 1;
                lastIndex = level->ActivePlatformPairIndex;
                // The contestant never crosses here, so a bot arriving first ends the round with
                // his death, which serves as the stop signal. After 60 s the run gives up.
                return ContestantPlayer().PlayerDie;
            },
            60);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(level->ActivePlatformPairIndex, 4);
        EXPECT_TRUE(level->roundWinned);
        EXPECT_FALSE(level->is_invoking());
        // The fixture's list keeps all twelve bots while the controller's drops the fallen, so the
        // difference is the number lost.
        fell += bots.size() - level->bots.size();
    }
    // Summed over the four seeds, because a single crossing may by luck meet no fake pane.
    EXPECT_GT(fell, 0u);
}

}  // namespace
}  // namespace glass_test
