// A whole contestant run from the menu, played through the real input: the red light, the three
// middle levels in the order the run draws them, and the glass bridge won by the player, which
// ends on the leaderboard with one more won run counted; the leaderboard's button leads back to
// the menu.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/content/run/cookie_driver.h"
#include "tests/content/run/cycles_driver.h"
#include "tests/content/run/glass_driver.h"
#include "tests/content/run/red_light_driver.h"
#include "tests/content/run/rooms_driver.h"
#include "tests/content/run/run_fixture.h"

namespace run_test {
namespace {

std::unique_ptr<LevelDriver> DriverFor(const std::string& level, engine::world& w) {
    if (level == "GreenRedLight") return RedLightContestant(w);
    if (level == "CyclesTests") return CyclesContestant(w);
    if (level == "CookieGame") return CookieContestant(w);
    if (level == "Rooms") return RoomsContestant(w);
    if (level == "GlassesPlatforms") return GlassContestant(w);
    return nullptr;
}

class ContestantRun : public RunTest {};

TEST_F(ContestantRun, FromTheMenuThroughEveryLevelToTheLeaderboard) {
    engine::log_capture log;
    StartRun(1, "StartNewGameButton");
    const int scoreBefore = Score();
    std::vector<std::string> played{w->active_scene_name()};
    for (;;) {
        const std::string level = played.back();
        SCOPED_TRACE(level);
        auto driver = DriverFor(level, *w);
        ASSERT_NE(driver, nullptr) << "the run went to " << level;
        ASSERT_EQ(Play(*driver, 240), LevelEnd::Won) << level;
        if (level == "GlassesPlatforms") break;
        ASSERT_LT(played.size(), 5u) << "the run goes on past five levels";
        played.push_back(TapAndWaitForScene("ContinueButton"));
    }

    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played.front(), "GreenRedLight");
    std::vector<std::string> middle(played.begin() + 1, played.end() - 1);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<std::string>{"CookieGame", "CyclesTests", "Rooms"}));
    EXPECT_FALSE(log.contains("rocket launched at Player")) << "the player moved in a red light";

    // The win on the bridge is the run's: the leaderboard instead of the win panel.
    EXPECT_TRUE(log.contains("FinalGlassesTrigger: the player reached the end first"));
    engine::object* board = w->find("Leaderboard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->active_in_hierarchy());
    EXPECT_EQ(Score(), scoreBefore + 1);
    EXPECT_EQ(TapAndWaitForScene("LeaderboardContinueButton"), "MenuMain");
    EXPECT_EQ(Score(), scoreBefore + 1);
}

}  // namespace
}  // namespace run_test
