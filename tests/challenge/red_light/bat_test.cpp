// Bats: taking a pick-up, a bot with a bat hunting players, the player's swing knocking over the
// bots in reach and setting them upright again, rockets at the victims during red light, a bot's
// swing knocking the player over.

#include <set>

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "platform/input/input_state.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/AnimationControl.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

// Make() builds a level whose bat list is emptied, so the tests decide where bats come from, then
// takes one Step and forces green light. It fills contestant, level and bots, which the helpers
// read. It appends to bots, so a test that calls it in a loop must clear the list first.
class BatTest : public ChallengeTest {
protected:
    /// The level without bat drops; bots at `botsAt` run to the finish only when `withFinish`.
    void Make(bool guardMode, vec3 playerAt, std::vector<vec3> botsAt, bool withFinish = false,
              bool botsFirst = false) {
        // Static, so it would outlast the level; setting it on each call keeps one case's mode
        // from reaching the next.
        Player::PlayerIsSecurity = guardMode;
        Build([&](engine::world& s) {
            AddFloor(s);
            engine::object& finish = AddFinish(s);
            auto addBots = [&] {
                for (vec3 at : botsAt)
                    bots.push_back(AddBot(s, at, withFinish ? &finish : nullptr).get_component<BotController>());
            };
            // The order of creation matters to a search by tag: with botsFirst a bot tagged as a
            // player is found before the contestant.
            if (botsFirst) addBots();
            contestant = &AddContestant(s, playerAt);
            if (!botsFirst) addBots();
            level = &AddLevel(s);
            level->BatObject.clear();
        });
        Step();
        ForceGreenLight(*level);
    }
    BatController& PlayerBat() { return *contestant->find_child("PlayerBat")->get_component<BatController>(); }
    engine::animator& PlayerAnimator() { return *contestant->get_component<AnimationControl>()->animator; }
    static BatController& BatOf(BotController* b) { return *b->BatController; }
    // Not the opposite of Upright(): both need the agent and the body to agree. A bot with its
    // agent off and its body still kinematic is neither.
    static bool KnockedOver(BotController* b) {
        return !b->agent->enabled() && !b->object().get_component<engine::rigid_body>()->is_kinematic;
    }
    static bool Upright(BotController* b) {
        return b->agent->enabled() && b->object().get_component<engine::rigid_body>()->is_kinematic;
    }
    engine::object& DropPickUp(vec3 at) { return *w->instantiate("BatPickUp", at, engine::quat_identity); }
    // The button is down for exactly one Step; the release is seen by the next one.
    void Click() {
        engine::input_state::of(*w).mouse_button_down(0);
        Step();
        engine::input_state::of(*w).mouse_button_up(0);
    }

    engine::object* contestant = nullptr;
    RedLightController* level = nullptr;
    std::vector<BotController*> bots;
};

TEST_F(BatTest, HoldersStartWithoutABat) {
    Make(false, vec3{0}, {vec3{5, 0, 0}});
    for (BatController* bat : {&PlayerBat(), &BatOf(bots[0])}) {
        EXPECT_FALSE(bat->RootForDamage);
        EXPECT_FALSE(bat->BatMeshModel->active_self());
    }
    EXPECT_EQ(bots[0]->targetPosition.get(), nullptr);  // no finish, no pick-up: nothing to chase
}

TEST_F(BatTest, ABotFetchesAPickUpAndThenHuntsPlayersOtherThanItself) {
    Make(false, vec3{-8, 0, 0}, {vec3{6, 0, 0}}, true, true);
    BotController* bot = bots[0];
    bot->object().set_tag("Player");  // listed first by the search: it must skip itself
    engine::object& pickUp = DropPickUp(vec3{6, 0.2f, 6});
    // The handle turns false once the object is destroyed, which a plain reference could not show.
    const engine::handle<engine::object> pickUpHandle(&pickUp);
    Step();
    bot->FindTarget();
    ASSERT_EQ(bot->targetPosition.get(), &pickUp);
    ASSERT_TRUE(RunUntil([&] { return BatOf(bot).RootForDamage; }, 5));
    EXPECT_TRUE(BatOf(bot).BatMeshModel->active_self());
    // One more frame for the pick-up to disappear and for the bot to choose its next target.
    Step();
    EXPECT_FALSE(pickUpHandle);
    EXPECT_EQ(bot->targetPosition.get(), contestant);
}

TEST_F(BatTest, APickUpTouchedByTwoHoldersAtOnceGoesToOne) {
    // The bots stand 1.2 apart and the pick-up lands midway, 0.6 from each, so both touch it in
    // the same step.
    Make(false, vec3{-8, 0, 0}, {vec3{5, 0, 0}, vec3{6.2f, 0, 0}});
    DropPickUp(vec3{5.6f, 1.0f, 0});
    Step(2);
    // Two flags differ only if exactly one is set, so this fails both when the two bots get a bat
    // and when neither does.
    EXPECT_NE(BatOf(bots[0]).RootForDamage, BatOf(bots[1]).RootForDamage);
    EXPECT_EQ(CountTagged(*w, "BatPrefabTag"), 0);
}

TEST_F(BatTest, ThePlayersSwingKnocksOverTheBotsInReachAndTheyGetUpTwoSecondsLater) {
    // `rockets` is what the swing itself adds: one for each of the two bots in reach during red
    // light, none in green light or in guard mode.
    struct Case {
        const char* name;
        bool guardMode;
        bool red;
        std::size_t rockets;
    };
    for (const Case& c : {Case{"green light", false, false, 0}, Case{"red light", false, true, 2},
                          Case{"guard mode, red light", true, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Make() appends, so without this the loops would also visit the bots of the previous
        // case.
        bots.clear();
        Make(c.guardMode, vec3{0}, {vec3{1.3f, 0, 0}, vec3{-1.3f, 0, 0}, vec3{6, 0, 0}});
        // Counted as finished, the bots take no part in the red-light roll (and get no rockets of
        // their own); a swing still knocks them over.
        for (BotController* b : bots) level->AddCompletedLevelBot(b->_botCommon.get());
        if (c.red) ForceRedLight(*level);
        // Counted after the light has changed, so rockets already in the world do not enter the
        // difference below.
        const std::size_t rocketsBefore = Rockets(*w).size();
        std::vector<vec3> starts;
        for (BotController* b : bots) starts.push_back(b->transform().position());

        Click();  // no bat needed
        EXPECT_TRUE(PlayerAnimator().trigger_set("BatTrigger"));
        // The hit comes later than the click: nobody has fallen after 0.4 seconds, and both bots
        // are down by 0.7.
        Run(0.4f);
        EXPECT_FALSE(KnockedOver(bots[0]));
        Run(0.3f);
        for (int i : {0, 1}) {
            BotController* b = bots[static_cast<std::size_t>(i)];
            EXPECT_TRUE(KnockedOver(b)) << i;
            EXPECT_TRUE(b->BotAnimator->trigger_set("DropTrigger")) << i;
            // Up and forward along the bot's own axes.
            const vec3 moved = b->transform().position() - starts[static_cast<std::size_t>(i)];
            EXPECT_GT(moved.y, 0.5f) << i;
            EXPECT_GT(engine::dot(moved, b->transform().forward()), 1.0f) << i;
        }
        EXPECT_TRUE(Upright(bots[2]));  // out of reach
        EXPECT_EQ(Rockets(*w).size() - rocketsBefore, c.rockets);
        EXPECT_FALSE(PlayerBat().RootForDamage);

        // The hit fell between 0.4 and 0.7 seconds after the click, so two more seconds from 0.7
        // cover the full time on the ground.
        Run(2);
        for (BotController* b : bots) EXPECT_TRUE(Upright(b));
        // The bots waiting to be set upright must be taken off the list once they stand.
        EXPECT_TRUE(PlayerBat().BotControllersAddIsKinematic.empty());
    }
}

TEST_F(BatTest, ADeadBotIsNeitherKnockedOverNorSetUpright) {
    Make(false, vec3{0}, {vec3{1.3f, 0, 0}, vec3{-1.3f, 0, 0}});
    for (BotController* b : bots) level->AddCompletedLevelBot(b->_botCommon.get());
    ForceRedLight(*level);
    // Covers a death before the hit, which must bring neither a fall nor a rocket; the other bot's
    // death below comes between the fall and getting up.
    bots[0]->DieBot();  // dead before the swing
    const std::size_t rocketsBefore = Rockets(*w).size();
    PlayerBat().HitBat();
    Run(0.6f);
    EXPECT_FALSE(bots[0]->BotAnimator->trigger_set("DropTrigger"));
    EXPECT_TRUE(KnockedOver(bots[1]));
    ASSERT_EQ(Rockets(*w).size(), rocketsBefore + 1);
    EXPECT_EQ(Rockets(*w).back()->Player.get(), &bots[1]->object());
    bots[1]->DieBot();  // dies while it lies there
    // Long enough for a living bot to be upright again, so an agent that is still off shows that
    // the dead were left out.
    Run(2);
    EXPECT_FALSE(bots[1]->agent->enabled());
    EXPECT_FALSE(bots[0]->agent->enabled());
}

TEST_F(BatTest, ABotWithABatKnocksThePlayerOverAndARocketFollowsInRedLight) {
    for (bool red : {false, true}) {
        SCOPED_TRACE(red ? "red light" : "green light");
        bots.clear();
        Make(false, vec3{0}, {vec3{8, 0, 0}});
        BotController* bot = bots[0];
        level->AddCompletedLevelBot(bot->_botCommon.get());  // no roll, so no rocket of its own
        if (red) ForceRedLight(*level);
        BatController& bat = BatOf(bot);
        bat.RootForDamageTrue();
        // Switched off before the move, so that the agent does not steer the bot away from its
        // spot, 1.2 units from the player.
        bot->agent->set_enabled(false);
        bot->transform().set_position(vec3{1.2f, 0, 0});
        // One frame is enough to start the swing and use up the bat's RootForDamage, but the
        // player must not fall until the hit lands, within the 0.6 seconds below.
        Step();
        EXPECT_TRUE(bot->BotAnimator->trigger_set("BatTrigger"));
        EXPECT_FALSE(bat.RootForDamage);
        EXPECT_FALSE(PlayerAnimator().trigger_set("DropTrigger"));
        Run(0.6f);
        EXPECT_TRUE(PlayerAnimator().trigger_set("DropTrigger"));
        EXPECT_GT(contestant->transform().position().y, 0.3f);
        EXPECT_FALSE(bat.BatMeshModel->active_self());
        const auto rockets = Rockets(*w);
        // The total can be checked without a count taken beforehand, because the only bot is kept
        // out of the roll.
        ASSERT_EQ(rockets.size(), red ? 1u : 0u);
        if (red) {
            EXPECT_EQ(rockets[0]->Player.get(), contestant);
        }
    }
}

TEST_F(BatTest, OnATouchDeviceTheClickDoesNotSwing) {
    Make(false, vec3{0}, {vec3{1.3f, 0, 0}});
    Player::_isMobile = true;
    Click();
    EXPECT_FALSE(PlayerAnimator().trigger_set("BatTrigger"));
    // In the swing test above the bots in reach are down by this time, so a bot still standing
    // means that no swing began.
    Run(0.7f);
    EXPECT_TRUE(Upright(bots[0]));
}

}  // namespace
}  // namespace challenge_test
