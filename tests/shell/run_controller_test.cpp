// The challenge run end to end through its buttons: level order, guard pool, single levels,
// the double continue click and the persistent services' copies.

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "player/Player.h"
#include "shell/ButtonsListenerFunc.h"
#include "shell/ContenieGameAfterRound.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/SceneManagerCustom.h"
#include "shell/AdHooks.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Plays through the scenes of RegisterRunScenes() by clicking their buttons, then looks at the
// scenes visited and at the controller's remaining pool of middle levels.
class RunControllerTest : public ShellTest {
protected:
    // The seed goes into the new world, so a test can replay a run by opening the menu with the
    // same one.
    void OpenMenu(std::uint64_t seed) {
        NewWorld(seed);
        RegisterRunScenes(*w);
        ASSERT_TRUE(w->load_scene_now("MenuMain"));
        Step();
    }
    /// Presses `start`, then continue in every level until the menu is back.
    std::vector<std::string> PlayRun(const std::string& start) {
        // The list begins with the level that `start` opened and ends with the menu. The limit of
        // 10 entries makes a run that never gets back fail on its length instead of looping
        // forever.
        std::vector<std::string> visited{ClickAndSettle(start)};
        while (visited.back() != "MenuMain" && visited.size() < 10) visited.push_back(ClickAndSettle("ContinueButton"));
        return visited;
    }
    // Instance is dereferenced unchecked, so call this only after a scene with the services has
    // been loaded.
    static GameControllerDravikGame& Controller() { return *GameControllerDravikGame::Instance; }
};

TEST_F(RunControllerTest, ContestantRunPlaysEveryMiddleLevelOnceInSeededOrder) {
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        OpenMenu(seed);
        const std::vector<std::string> run = PlayRun("StartNewGameButton");
        // Six entries: GreenRedLight, three middle levels, GlassesPlatforms and the menu.
        ASSERT_EQ(run.size(), 6u) << "seed " << seed;
        EXPECT_EQ(run.front(), "GreenRedLight");
        // The end is exclusive, so this copies run[1] to run[3].
        std::vector<std::string> middle(run.begin() + 1, run.begin() + 4);
        // Stored before the sort below; sorted lists would be equal for all seeds and hide the
        // drawn order.
        orders.insert(middle);
        std::sort(middle.begin(), middle.end());
        EXPECT_EQ(middle, (std::vector<std::string>{"CookieGame", "CyclesTests", "Rooms"})) << "seed " << seed;
        EXPECT_EQ(run[4], "GlassesPlatforms");
        EXPECT_EQ(run[5], "MenuMain");
        EXPECT_FALSE(Player::PlayerIsSecurity);

        // The same seed gives the same order.
        OpenMenu(seed);
        EXPECT_EQ(PlayRun("StartNewGameButton"), run) << "seed " << seed;
    }
    // Two different orders among the eight seeds are enough; a fixed order would leave one entry
    // in the set.
    EXPECT_GT(orders.size(), 1u) << "the middle levels are not drawn at random";
}

TEST_F(RunControllerTest, GuardRunHasTwoMiddleLevelsAndNoCookie) {
    for (std::uint64_t seed : {1u, 4u, 9u, 16u}) {
        OpenMenu(seed);
        ASSERT_EQ(ClickAndSettle("StartNewGameSecurityButton"), "GreenRedLight");
        EXPECT_TRUE(Player::PlayerIsSecurity);
        // The opening level is not drawn from the pool, so both middle levels are still there
        // after the start.
        EXPECT_EQ(Controller().RandomLevels(), (std::vector<std::string>{"CyclesTests", "Rooms"}));
        std::vector<std::string> run{"GreenRedLight"};
        while (run.back() != "MenuMain" && run.size() < 10) run.push_back(ClickAndSettle("ContinueButton"));
        // One entry shorter than a contestant run, because the guard pool holds two middle levels,
        // not three.
        ASSERT_EQ(run.size(), 5u) << "seed " << seed;
        EXPECT_EQ(std::count(run.begin(), run.end(), "CookieGame"), 0);
        EXPECT_EQ(run[3], "GlassesPlatforms");
        EXPECT_TRUE(Player::PlayerIsSecurity) << "guard mode lasts until the next start";
    }
}

TEST_F(RunControllerTest, NewRunRebuildsThePoolForItsMode) {
    OpenMenu(7);
    ClickAndSettle("StartNewGameButton");
    ClickAndSettle("ContinueButton");
    // The first continue draws one of the three levels, so two remain when the run is left through
    // the exit button.
    ASSERT_EQ(Controller().RandomLevels().size(), 2u);
    ClickAndSettle("ExitButton");
    ClickAndSettle("StartNewGameSecurityButton");
    // Both the contents and the order are compared: a start refills the pool from its fixed list
    // and keeps nothing of the abandoned run.
    EXPECT_EQ(Controller().RandomLevels(), (std::vector<std::string>{"CyclesTests", "Rooms"}));
    ClickAndSettle("ExitButton");
    ClickAndSettle("StartNewGameButton");
    EXPECT_EQ(Controller().RandomLevels(), (std::vector<std::string>{"CyclesTests", "CookieGame", "Rooms"}));
}

TEST_F(RunControllerTest, SingleLevelReturnsToMenuAsContestantAndKeepsThePool) {
    OpenMenu(3);
    ClickAndSettle("StartNewGameSecurityButton");
    ClickAndSettle("ContinueButton");
    const std::vector<std::string> halfPlayed = Controller().RandomLevels();
    // The guard pool of two less the one drawn by continue. This remainder is what the single
    // level must leave alone.
    ASSERT_EQ(halfPlayed.size(), 1u);
    ASSERT_EQ(ClickAndSettle("ExitButton"), "MenuMain");

    EXPECT_EQ(ClickAndSettle("SingleCookieGameButton"), "CookieGame");
    // The guard run before it had set the flag, so the single level has to clear it.
    EXPECT_FALSE(Player::PlayerIsSecurity);
    EXPECT_TRUE(GameControllerDravikGame::isSingleLevelMode);
    // In single-level mode continue leads to the menu and draws nothing, which the unchanged pool
    // confirms.
    EXPECT_EQ(ClickAndSettle("ContinueButton"), "MenuMain");
    EXPECT_EQ(Controller().RandomLevels(), halfPlayed);

    // A fresh run leaves single-level mode.
    ClickAndSettle("StartNewGameButton");
    EXPECT_FALSE(GameControllerDravikGame::isSingleLevelMode);
    EXPECT_NE(ClickAndSettle("ContinueButton"), "MenuMain");
}

TEST_F(RunControllerTest, SecondContinueClickDuringTheTransitionDrawsNothing) {
    OpenMenu(5);
    ClickAndSettle("StartNewGameButton");
    engine::log_capture log;
    // Two clicks in the same frame, then a third ten frames into the fade, while the old level and
    // its button are still there.
    ASSERT_TRUE(engine::ui::click_by_name(*w, "ContinueButton"));
    ASSERT_TRUE(engine::ui::click_by_name(*w, "ContinueButton"));
    Step(10);
    ASSERT_TRUE(engine::ui::click_by_name(*w, "ContinueButton"));
    Settle();
    // Just one draw: 3 - 1 = 2. Without the guard the extra clicks would use up levels that are
    // never played, and start further loads.
    EXPECT_EQ(Controller().RandomLevels().size(), 2u);
    EXPECT_EQ(log.count("scene loaded:"), 1);
}

TEST_F(RunControllerTest, CopiesOfTheServicesGoAndTheLiveOnesStay) {
    OpenMenu(2);
    // Addresses of the services made by the menu, kept to compare identity after two more loads; a
    // copy that took over would have another address.
    GameControllerDravikGame* controller = GameControllerDravikGame::Instance.get();
    SceneManagerCustom* loader = SceneManagerCustom::InstanceSceneManagerCustom.get();
    Language* language = Language::Instance.get();
    ASSERT_TRUE(controller && loader && language);

    ClickAndSettle("StartNewGameButton");  // every level holds copies of the services
    ClickAndSettle("ContinueButton");
    // Each level builds its own set of services, so a count of 1 means the copies have removed
    // themselves.
    for (const char* name : {"GameControllerDravikGame", "SceneManager", "Language"}) EXPECT_EQ(CountNamed(*w, name), 1) << name;
    EXPECT_EQ(GameControllerDravikGame::Instance.get(), controller);
    EXPECT_EQ(SceneManagerCustom::InstanceSceneManagerCustom.get(), loader);
    EXPECT_EQ(Language::Instance.get(), language);
    // The levels build their Language with "tr", so that value here would show a copy writing into
    // the live service.
    EXPECT_EQ(language->CurrentLanguage, "en") << "the copy's own default must not leak into the live service";
    EXPECT_EQ(controller->RandomLevels().size(), 2u);
    EXPECT_TRUE(w->is_kept(controller->object()));
}

// Stands in for the ads hub: a component, so that it can live on an object in the world, which
// counts requests and reports that no ad is showing.
struct FakeHub : engine::component, PacedAdHub {
    int requests = 0;
    void AnimatorShowSmallNew() override { ++requests; }
    bool IsAdShowing() const override { return false; }
};

TEST_F(RunControllerTest, EveryStepOfARunAsksTheAdsHubForAPacedInterstitial) {
    OpenMenu(3);
    engine::object& hubObject = w->create_object("Yandex");
    auto& hub = hubObject.add_component<FakeHub>();
    // The run crosses six scene loads. Without this the hub would go with the menu, and `hub`
    // would refer to a destroyed component.
    w->keep_across_loads(hubObject);
    hubObject.set_active(false);  // found inactive too
    PlayRun("StartNewGameButton");
    // Six scenes were opened, one by the start button and five by continue, and each opening asks
    // once.
    EXPECT_EQ(hub.requests, 6) << "the start and the five continues";
}

TEST_F(RunControllerTest, ButtonsWithoutAControllerDoNothing) {
    NewWorld();
    RegisterRunScenes(*w);
    // The scene leaves out AddServices(), so the buttons find neither a run controller nor a
    // loader.
    w->register_scene("Bare", [](engine::world& s) {
        AddButton(s, "StartNewGameButton").add_component<ButtonsListenerFunc>().isNewGame = true;
        AddButton(s, "ContinueButton").add_component<ContenieGameAfterRound>();
    });
    ASSERT_TRUE(w->load_scene_now("Bare"));
    Step();
    EXPECT_TRUE(engine::ui::click_by_name(*w, "StartNewGameButton"));
    EXPECT_TRUE(engine::ui::click_by_name(*w, "ContinueButton"));
    // Longer than the loader's one-second fade, so a transition started by mistake would have
    // shown by now.
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "Bare");
}

}  // namespace
}  // namespace shell_test
