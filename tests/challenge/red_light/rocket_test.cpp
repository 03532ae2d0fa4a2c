// Homing rockets: straight flight, then homing on the target; what a touch does to a bot, a dead
// bot, the player and the ground; one victim per rocket; the rocket's life.

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

// Launches rockets in a small world and follows each one until it hits something or expires. Make
// builds the level and holds it in green light; a rocket then comes either from Launch, which goes
// through the level's SpawnRocket, or straight from the prefab, where the test sets the target
// itself and calls RocketStart. The tests watch rockets through handles, which turn empty once the
// object is destroyed. Make appends to bots without clearing it, so it is called once per test.
class RocketTest : public ChallengeTest {
protected:
    /// Contestant mode; the contestant at `playerAt`, one bot per entry of `botsAt` held still
    /// (no finish, no bats), the level's launch point at `launchAt` facing -z.
    void Make(vec3 playerAt, std::vector<vec3> botsAt, vec3 launchAt = vec3{0, 6, 70}) {
        Build([&](engine::world& s) {
            AddFloor(s);
            contestant = &AddContestant(s, playerAt);
            level = &AddLevel(s);
            level->BatObject.clear();
            // Moved while the world is being built, so the launch point is in place before the
            // first frame.
            level->PointsSpanRocket[0]->transform().set_position(launchAt);
            for (vec3 at : botsAt) bots.push_back(AddBot(s, at, nullptr).get_component<BotController>());
        });
        Step();
        ForceGreenLight(*level);  // no red light: nobody rolls
    }
    RocketScript& Launch(engine::object& target) {
        const auto before = Rockets(*w).size();
        level->SpawnRocket(&target);
        const auto all = Rockets(*w);
        EXPECT_EQ(all.size(), before + 1);
        // SpawnRocket's result is not used here; the new rocket is taken as the last one listed,
        // which relies on Rockets listing the newest last.
        return *all.back();
    }
    Player& ContestantPlayer() { return *contestant->get_component<Player>(); }

    engine::object* contestant = nullptr;
    RedLightController* level = nullptr;
    std::vector<BotController*> bots;
};

TEST_F(RocketTest, FliesStraightAtFirstThenHomesOnItsBotAndKillsIt) {
    // From the launch point at (0, 6, 70) facing -z, the bot is 40 units ahead, 12 to the side and
    // 6 below, so straight flight would miss it and the rocket has to turn.
    Make(vec3{-10, 0, -20}, {vec3{12, 0, 30}});
    BotController& bot = *bots[0];
    RocketScript& rocket = Launch(bot.object());
    // The reference must not be used once the rocket is destroyed; the handle can still be asked
    // whether it exists.
    const engine::handle<engine::object> rocketObject(&rocket.object());
    const engine::quat launched = rocket.transform().rotation();
    Run(0.25f);
    EXPECT_LT(engine::angle(rocket.transform().rotation(), launched), 0.01f);
    EXPECT_LT(rocket.transform().position().z, 69.0f);  // under way along -z
    Run(0.2f);
    EXPECT_GT(engine::angle(rocket.transform().rotation(), launched), 1.0f);  // turning now

    ASSERT_TRUE(RunUntil([&] { return bot.DieBotVariable; }, 6));
    // The bot's death is seen first; one more frame lets the rocket's removal take effect.
    Step();
    EXPECT_FALSE(rocketObject);
    EXPECT_FALSE(bot.agent->enabled());
    EXPECT_FALSE(bot.enabled());
    const auto* body = bot.object().get_component<engine::rigid_body>();
    // A kinematic body without gravity stays where it died, and a trigger collider lets others
    // pass through it.
    EXPECT_TRUE(body->is_kinematic);
    EXPECT_FALSE(body->use_gravity);
    EXPECT_TRUE(bot.object().get_component<engine::box_collider>()->is_trigger);
    EXPECT_TRUE(bot.BotAnimator->trigger_set("DieBot"));
    EXPECT_FALSE(ContestantPlayer().PlayerDie);

    // A second rocket at the dead bot only ends itself.
    bot.BotAnimator->reset_trigger("DieBot");
    RocketScript& second = Launch(bot.object());
    const engine::handle<engine::object> secondObject(&second.object());
    ASSERT_TRUE(RunUntil([&] { return !secondObject; }, 6));
    // The trigger was cleared before this launch, so finding it set would mean the bot had died a
    // second time.
    EXPECT_FALSE(bot.BotAnimator->trigger_set("DieBot"));

    const engine::handle<engine::object> corpse(&bot.object());
    // The 20 s count from the death, and the second rocket's flight has already used up part of
    // them.
    Run(20);
    EXPECT_FALSE(corpse);
}

TEST_F(RocketTest, ARocketForThePlayerKillsTheLivingBotInItsWay) {
    // Launch point, bot and player share x = 0 at z = 60, 45 and 30, so the bot stands halfway
    // along the rocket's path.
    Make(vec3{0, 0, 30}, {vec3{0, 0, 45}}, vec3{0, 1, 60});
    RocketScript& rocket = Launch(*contestant);
    const engine::handle<engine::object> rocketObject(&rocket.object());
    ASSERT_TRUE(RunUntil([&] { return !rocketObject; }, 6));
    EXPECT_TRUE(bots[0]->DieBotVariable);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
}

TEST_F(RocketTest, ARocketThatReachesThePlayerFailsTheLevel) {
    Make(vec3{0, 0, 30}, {});
    RocketScript& rocket = Launch(*contestant);
    const engine::handle<engine::object> rocketObject(&rocket.object());
    ASSERT_TRUE(RunUntil([&] { return !rocketObject; }, 6));
    EXPECT_TRUE(ContestantPlayer().PlayerDie);
}

TEST_F(RocketTest, OneRocketTouchingTwoVictimsAtOnceKillsOnlyOne) {
    Make(vec3{0, 0, 0}, {vec3{0.85f, 0, 0}});
    // Placed by hand between the two, 0.42 from the player and 0.43 from the bot, to touch both at
    // once; a launch from the level could not guarantee that.
    engine::object* rocket = w->instantiate("Rocket", vec3{0.42f, 1, 0}, engine::quat_identity);
    ASSERT_NE(rocket, nullptr);
    auto* script = rocket->get_component<RocketScript>();
    script->Player = contestant;
    script->RocketStart();
    Step(2);
    // Two flags that differ mean exactly one victim. Which of the two it is does not matter here.
    EXPECT_NE(ContestantPlayer().PlayerDie, bots[0]->DieBotVariable);
    EXPECT_TRUE(ContestantPlayer().PlayerDie || bots[0]->DieBotVariable);
}

TEST_F(RocketTest, WithoutATargetItFliesStraightUntilTheGroundOrItsLifeEnds) {
    Make(vec3{-10, 0, -20}, {});
    // Into the ground: just gone.
    engine::object* down = w->instantiate("Rocket", vec3{5, 3, 5}, engine::euler(90, 0, 0));
    const engine::handle<engine::object> downHandle(down);
    // The target is left unset, so nothing steers the rocket off its downward course.
    down->get_component<RocketScript>()->RocketStart();
    ASSERT_TRUE(RunUntil([&] { return !downHandle; }, 2));
    EXPECT_FALSE(ContestantPlayer().PlayerDie);

    // Into the sky: gone after 12 s.
    engine::object* up = w->instantiate("Rocket", vec3{5, 3, 5}, engine::euler(-90, 0, 0));
    const engine::handle<engine::object> upHandle(up);
    up->get_component<RocketScript>()->RocketStart();
    Run(11.8f);
    // Still there at 11.8 s and gone at 12.1 s, which brackets the 12 s life.
    ASSERT_TRUE(upHandle);
    EXPECT_NEAR(up->transform().position().x, 5, 1e-3f);
    // Starting at a height of 3, it has climbed more than 97 units in 11.8 s, over 8 units per
    // second.
    EXPECT_GT(up->transform().position().y, 100);
    Run(0.3f);
    EXPECT_FALSE(upHandle);
}

TEST_F(RocketTest, NoRocketEverStartsInGuardMode) {
    Make(vec3{0, 0, 30}, {vec3{0, 0, 40}});
    // Switched on after the level was built, so SpawnRocket has to look at the mode when it is
    // called. Both kinds of target are tried.
    Player::PlayerIsSecurity = true;
    level->SpawnRocket(contestant);
    level->SpawnRocket(&bots[0]->object());
    EXPECT_TRUE(Rockets(*w).empty());
}

}  // namespace
}  // namespace challenge_test
