// The menu's run buttons in the real menu: a double click starts one transition and loads its
// level once.

#include "platform/core/log.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

struct StartCase {
    const char* button;
    const char* level;
    const char* panel;  // the button that opens the button's panel first, or nullptr
};

class DoubleClick : public ContentTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DoubleClick, LoadsTheLevelOnce) {
    const StartCase k = GetParam();
    Boot();
    if (k.panel) Tap(k.panel);
    engine::log_capture log;
    Tap(k.button);
    Tap(k.button);
    Run(4.0f);
    EXPECT_EQ(w->active_scene_name(), k.level);
    EXPECT_EQ(log.count(std::string("scene loaded: ") + k.level), 1);
}

INSTANTIATE_TEST_SUITE_P(RunButtons, DoubleClick,
                         ::testing::Values(StartCase{"StartNewGameButton", "GreenRedLight", nullptr},
                                           StartCase{"StartNewGameSecurityButton", "GreenRedLight", nullptr},
                                           StartCase{"SingleRoomsButton", "Rooms", "ModesButton"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace content_test
