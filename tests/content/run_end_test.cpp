// The end of the glass bridge in the real scene: whoever wins it, in a full run, alone or as the
// guard, gets the win panel, and its continue button leads back to the menu.

#include "platform/core/log.h"
#include "player/Player.h"
#include "shell/GameControllerDravikGame.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

struct EndCase {
    const char* name;
    bool singleLevel, guard;
};

class BridgeEnd : public ContentTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BridgeEnd, TheWinPanelLeadsBackToTheMenu) {
    const EndCase k = GetParam();
    Boot();
    GameControllerDravikGame::isSingleLevelMode = k.singleLevel;
    Player::PlayerIsSecurity = k.guard;
    ASSERT_TRUE(w->load_scene_now("GlassesPlatforms"));
    w->run_for(8.0f, kFrame);

    // The contestant, or (for the guard) a bot, walks into the end zone.
    engine::object* zone = w->find("FinalZone");
    ASSERT_NE(zone, nullptr);
    engine::object* arriving = k.guard ? w->find("GlassBridgeBot 1") : w->find_with_tag("Player");
    ASSERT_NE(arriving, nullptr);
    engine::log_capture log;
    arriving->transform().set_position(zone->transform().position() - engine::vec3{0, 1.4f, 0});
    w->run_for(2.0f, kFrame);
    ASSERT_TRUE(log.contains("WinBlock: shown"));

    Tap("ContinueButton");
    w->run_for(3.0f, kFrame);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
}

INSTANTIATE_TEST_SUITE_P(RunEnd, BridgeEnd,
                         ::testing::Values(EndCase{"FullRun", false, false}, EndCase{"SingleLevel", true, false},
                                           EndCase{"Guard", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
