// A whole guard run from the menu, played through the real input: in every level of the run the
// guard shoots the contestants the kill order names, aiming with the mouse and firing with the
// left button, and wins it; the continue button leads on, and after the glass bridge back to the
// menu.

#include <algorithm>
#include <string>
#include <vector>

#include "challenge/bots/SecurityController.h"
#include "platform/core/log.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"
#include "tests/content/run/guard_driver.h"
#include "tests/content/run/run_fixture.h"

namespace run_test {
namespace {

class GuardRun : public RunTest {
protected:
    const Player* GuardPlayer() const {
        const PlayerSecurity* marker = w->find_component<PlayerSecurity>();
        return marker ? marker->object().get_component<Player>() : nullptr;
    }
};

TEST_F(GuardRun, FromTheMenuThroughEveryLevelBackToTheMenu) {
    engine::log_capture log;
    // The guard shoots from where he stands; in some draws a contestant he has to shoot ends up
    // hidden for good behind another (the cycle tests' bots standing behind the finish), and the
    // level cannot be won from his stand. Seed 1 is not such a draw.
    StartRun(1, "StartNewGameSecurityButton");
    std::vector<std::string> played{w->active_scene_name()};
    for (;;) {
        const std::string level = played.back();
        SCOPED_TRACE(level);
        auto driver = Guard(*w);
        ASSERT_EQ(Play(*driver, 240), LevelEnd::Won) << level;
        const Player* guard = GuardPlayer();
        ASSERT_NE(guard, nullptr);
        EXPECT_EQ(guard->failedShootsAmount, 0) << "the guard shot a contestant who had broken no rule";
        const SecurityController* order = w->find_component<SecurityController>();
        ASSERT_NE(order, nullptr);
        // On the bridge the first bot across wins the level, whoever still hangs on a pane.
        if (level != "GlassesPlatforms") {
            EXPECT_TRUE(order->toKillsBots.empty()) << "left on the kill order";
        }
        const std::string next = TapAndWaitForScene("ContinueButton");
        if (level == "GlassesPlatforms") {
            EXPECT_EQ(next, "MenuMain");
            break;
        }
        ASSERT_LT(played.size(), 4u) << "the run goes on past four levels";
        played.push_back(next);
    }
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played.front(), "GreenRedLight");
    EXPECT_EQ(played.back(), "GlassesPlatforms");
    std::vector<std::string> middle(played.begin() + 1, played.end() - 1);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<std::string>{"CyclesTests", "Rooms"}));
    EXPECT_FALSE(log.contains("rocket launched"));
    EXPECT_GT(log.count("OnDieBot"), 0) << "nobody was shot";
}

}  // namespace
}  // namespace run_test
