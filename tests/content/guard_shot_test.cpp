// The guard's shot in the real red-light scene: a ray from the guard's camera that meets a
// contestant bot kills it through the bot's own components, the red-light death included, and
// lists it once among the guard's kills.

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BotController.h"
#include "platform/render/camera.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class GuardShotTest : public ContentTest {};

TEST_F(GuardShotTest, TheShotKillsTheRedLightBotItMeets) {
    Boot();
    Player::PlayerIsSecurity = true;
    ASSERT_TRUE(w->load_scene_now("GreenRedLight"));
    w->run_for(8.0f, kFrame);  // past the round intro

    auto* marker = w->find_component<PlayerSecurity>();
    ASSERT_NE(marker, nullptr);
    Player* guard = marker->object().get_component<Player>();
    ASSERT_NE(guard, nullptr);
    engine::camera* cam = guard->_camera.get();
    ASSERT_NE(cam, nullptr);
    BotController* bot = w->find_component<BotController>();
    ASSERT_NE(bot, nullptr);
    BotCommon* common = bot->_botCommon.get();
    ASSERT_NE(common, nullptr);
    ASSERT_FALSE(common->isDie);

    // Straight down onto the bot's head, so that nothing else is in the way.
    const engine::vec3 head = bot->transform().position() + engine::vec3{0, 1.6f, 0};
    cam->transform().set_position(head + engine::vec3{0, 3, 0});
    cam->transform().look_at(head, engine::vec3{0, 0, 1});
    guard->_timerShoot = guard->timeReload;
    guard->Shoot();

    EXPECT_TRUE(common->isDie);
    EXPECT_TRUE(bot->DieBotVariable) << "the red-light controller hears the kill";
    ASSERT_EQ(guard->KilledBots.size(), 1u);
    EXPECT_EQ(guard->KilledBots[0].get(), common);
}

}  // namespace
}  // namespace content_test
