// The red-light field as the game builds it: rockets reach whoever breaks the rule, wherever on
// the field they stand, and a bat's knock sends the player flying as it does a bot.

#include "challenge/red_light/BatController.h"
#include "challenge/red_light/RedLightController.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class RedLightScene : public ContentTest {
protected:
    void Open() {
        Boot();
        ASSERT_TRUE(w->load_scene_now("GreenRedLight"));
        Run(8.0f);
        level = w->find_component<RedLightController>();
        ASSERT_NE(level, nullptr);
        player = w->find_with_tag("Player");
        ASSERT_NE(player, nullptr);
    }
    /// Steps until the level is in `phase` (at most 12 s).
    void WaitFor(const char* phase) {
        for (int i = 0; i < 360 && level->StateGame != phase; ++i) Step();
        ASSERT_EQ(level->StateGame, phase);
    }
    RedLightController* level = nullptr;
    engine::object* player = nullptr;
};

TEST_F(RedLightScene, AContestantWhoRunsInRedNearTheFinishIsShot) {
    Open();
    WaitFor("GreenLight");
    const engine::vec3 finish = w->find("FinishObject")->transform().position();
    player->transform().set_position({finish.x - 3, 0, 20});
    WaitFor("RedLight");

    // Backwards, away from the finish line, until the doll sees it.
    engine::log_capture log;
    engine::input_state& in = engine::input_state::of(*w);
    in.key_down(engine::key_code::s);
    for (int i = 0; i < 150 && !log.contains("rocket launched at Player"); ++i) Step();
    in.key_up(engine::key_code::s);
    ASSERT_TRUE(log.contains("rocket launched at Player"));
    EXPECT_LT(player->transform().position().x, finish.x) << "the player stayed short of the line";

    Run(12.0f);
    EXPECT_TRUE(player->get_component<Player>()->PlayerDie) << "the rocket never reached the player";
    EXPECT_TRUE(log.contains("RestartBlock: shown"));
}

TEST_F(RedLightScene, ABotsBatKnocksThePlayerAsFarAsItKnocksABot) {
    Open();
    WaitFor("GreenLight");
    BatController* bat = nullptr;
    for (BatController* b : w->find_components<BatController>())
        if (b->isBot) bat = b;
    ASSERT_NE(bat, nullptr);
    const engine::vec3 before = player->transform().position();
    bat->DamagePlayer();  // the knock that follows a bot's swing at the player
    w->run_for(2.0f, kFrame);
    const engine::vec3 moved = player->transform().position() - before;
    // A bot knocked over flies about 20 units; the player, on its walker, must go a good way too.
    EXPECT_GT(glm::length(engine::vec3{moved.x, 0, moved.z}), 8.0f) << "moved " << moved.x << "," << moved.y << "," << moved.z;
}

}  // namespace
}  // namespace content_test
