// The door rooms as the game builds them, played as the guard: each round is won once every bot
// that failed in it has been shot, whatever else the guard shot.

#include <algorithm>

#include "challenge/bots/BotCommon.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class RoomsScene : public ContentTest {
protected:
    void OpenAsGuard() {
        Boot();
        Player::PlayerIsSecurity = true;
        ASSERT_TRUE(w->load_scene_now("Rooms"));
        Step();
        level = w->find_component<RoomsGameController>();
        ASSERT_NE(level, nullptr);
    }
    /// Steps until the current rooms phase has been judged (at most 90 s).
    void WaitForJudgement() {
        for (int i = 0; i < 2700 && level->_levelTimer > 0; ++i) Step();
        ASSERT_LE(level->_levelTimer, 0);
        Step();
    }
    /// The guard's own shot, fired from just above the bot, straight down at it.
    void Shoot(BotCommon& bot) {
        Player* guard = level->PlayerSecurity.get();
        ASSERT_NE(guard, nullptr);
        engine::camera* cam = guard->_camera.get();
        ASSERT_NE(cam, nullptr);
        Run(guard->timeReload + 0.1f);  // the gun is ready again
        engine::physics_world::of(*w).sync_transforms();
        const engine::vec3 at = bot.object().get_component<engine::box_collider>()->world_bounds().center;
        cam->transform().set_position(at + engine::vec3{0, 1.3f, 0});
        cam->transform().set_rotation(engine::look_rotation(engine::vec3{0, -1, 0.05f}));
        guard->Shoot();
        Step();
        const engine::collider* hit = guard->HitInfo.collider.get();
        EXPECT_TRUE(bot.isDie) << bot.object().name() << " was not hit (the shot met "
                               << (hit ? hit->object().path() : std::string("nothing")) << ")";
    }
    std::vector<BotCommon*> Failed() {
        std::vector<BotCommon*> out;
        for (const auto& h : level->failedBots)
            if (BotCommon* b = h.get(); b && !b->isDie) out.push_back(b);
        return out;
    }
    BotCommon* ASafeBot() {
        for (const auto& h : level->Bots)
            if (BotRoomLevel* b = h.get())
                if (BotCommon* c = b->_botCommon.get(); c && !c->isDie && !c->BotFailed) return c;
        return nullptr;
    }
    RoomsGameController* level = nullptr;
};

TEST_F(RoomsScene, AGuardWhoAlsoShootsASafeBotStillWinsTheRounds) {
    OpenAsGuard();
    engine::log_capture log;
    for (int round = 1; round <= 3 && !level->GameWinned; ++round) {
        SCOPED_TRACE(round);
        WaitForJudgement();
        const std::vector<BotCommon*> failed = Failed();
        // One shot too many in the first round: an innocent bot.
        if (round == 1)
            if (BotCommon* safe = ASafeBot()) Shoot(*safe);
        for (BotCommon* bot : failed) Shoot(*bot);
        Step(2);
        EXPECT_EQ(level->roomsAmountWin, round) << "round " << round << " with " << failed.size() << " failed";
    }
    EXPECT_TRUE(level->GameWinned);
    Run(2.0f);
    EXPECT_TRUE(log.contains("WinBlock: shown"));
}

}  // namespace
}  // namespace content_test
