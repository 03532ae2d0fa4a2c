// The end of the glass bridge in the real scene: a contestant who wins it in a full run gets the
// leaderboard with one more won run counted; alone or as the guard the win panel comes instead.
// Either way a continue button leads back to the menu.

#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"
#include "shell/GameControllerDravikGame.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

struct EndCase {
    const char* name;
    bool singleLevel, guard, leaderboard;
};

class BridgeEnd : public ContentTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BridgeEnd, TheEndLeadsBackToTheMenu) {
    const EndCase k = GetParam();
    Boot();
    GameControllerDravikGame::isSingleLevelMode = k.singleLevel;
    Player::PlayerIsSecurity = k.guard;
    ASSERT_TRUE(w->load_scene_now("GlassesPlatforms"));
    Run(8.0f);

    // The contestant, or (for the guard) a bot, walks into the end zone.
    engine::object* zone = w->find("FinalZone");
    ASSERT_NE(zone, nullptr);
    engine::object* arriving = k.guard ? w->find("GlassBridgeBot 1") : w->find_with_tag("Player");
    ASSERT_NE(arriving, nullptr);
    engine::log_capture log;
    arriving->transform().set_position(zone->transform().position() - engine::vec3{0, 1.4f, 0});
    Run(2.0f);
    EXPECT_EQ(log.contains("WinBlock: shown"), !k.leaderboard);
    engine::object* board = FindAny(*w, "Leaderboard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->active_self(), k.leaderboard);
    // A repeated win call counts the run once.
    if (engine::object* p = w->find_with_tag("Player")) p->get_component<Player>()->ShowWinEffectGreenLight();
    EXPECT_EQ(engine::preferences::of(*w).get_int("score"), k.leaderboard ? 1 : 0);

    Tap(k.leaderboard ? "LeaderboardContinueButton" : "ContinueButton");
    Run(3.0f);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
}

INSTANTIATE_TEST_SUITE_P(RunEnd, BridgeEnd,
                         ::testing::Values(EndCase{"FullRun", false, false, true},
                                           EndCase{"SingleLevel", true, false, false},
                                           EndCase{"Guard", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
