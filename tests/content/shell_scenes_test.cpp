// The real boot and menu scenes: boot opens the menu behind the fader, and the menu's buttons
// reach the run controller, which opens the levels.

#include <gtest/gtest.h>

#include "content/register.h"
#include "content/scenes/scenes.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/MoneyController.h"
#include "shell/SceneManagerCustom.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class ShellScenesTest : public ContentTest {
protected:
    // Goes through the scene manager's instance, so a scene that creates it has to be loaded
    // before the first call.
    engine::animator& Fader() { return *SceneManagerCustom::InstanceSceneManagerCustom->object().get_component<engine::animator>(); }
    // `path` starts below "Canvas". A missing label comes back as a text that names the path, so
    // the comparison fails with a readable message instead of a null access.
    std::string Caption(const char* path) {
        engine::object* canvas = w->find("Canvas");
        engine::object* label = canvas ? canvas->find_child(path) : nullptr;
        return label ? label->get_component<engine::ui::text>()->get() : "<missing " + std::string(path) + ">";
    }
};

TEST_F(ShellScenesTest, BootOpensTheHubBehindTheFader) {
    ASSERT_TRUE(w->load_scene_now(content::boot_scene));
    Step();
    ASSERT_TRUE(SceneManagerCustom::InstanceSceneManagerCustom);
    EXPECT_TRUE(Fader().consume_trigger("begin"));
    EXPECT_EQ(w->time().target_frame_rate(), 30);
    // The two runs bracket the switch: the boot scene is still active after 0.9 s, and the menu
    // has to be there 0.3 s later.
    Run(0.9f);
    EXPECT_EQ(w->active_scene_name(), content::boot_scene);
    Run(0.3f);
    EXPECT_EQ(w->active_scene_name(), content::hub_scene);
    EXPECT_TRUE(Fader().consume_trigger("close"));
    EXPECT_FALSE(SceneManagerCustom::InstanceSceneManagerCustom->IsTransitionRunning());
    // Zero would mean the object was lost in the scene change, two that the menu brought a second
    // one.
    for (const char* name : {"GameControllerDravikGame", "SceneManager", "Language", "SoundController"}) EXPECT_EQ(CountNamed(*w, name), 1) << name;
    EXPECT_EQ(GameControllerDravikGame::Instance->RandomLevels().size(), 3u);
}

TEST_F(ShellScenesTest, BothRunsOpenWithTheRedLightLevel) {
    for (bool guard : {false, true}) {
        NewWorld();
        Boot();
        // A "begin" left over from booting would satisfy the check after the click by itself.
        Fader().reset_trigger("begin");
        EXPECT_TRUE(engine::ui::click_by_name(*w, guard ? "StartNewGameSecurityButton" : "StartNewGameButton"));
        EXPECT_EQ(Player::PlayerIsSecurity, guard);
        // Read before another frame runs: the click alone has to set the role, start the fader and
        // settle the list of levels.
        EXPECT_TRUE(Fader().trigger_set("begin"));
        EXPECT_EQ(GameControllerDravikGame::Instance->RandomLevels().size(), guard ? 2u : 3u);
        Run(2.0f);
        EXPECT_EQ(w->active_scene_name(), "GreenRedLight") << (guard ? "guard" : "contestant");
    }
}

TEST_F(ShellScenesTest, ModesPanelOffersTheFiveLevelsAlone) {
    Boot();
    // click_by_name returning false is the proof here that the button cannot be reached yet.
    EXPECT_FALSE(engine::ui::click_by_name(*w, "SingleRoomsButton")) << "the modes panel starts hidden";
    ASSERT_TRUE(engine::ui::click_by_name(*w, "ModesButton"));
    // The two panels take turns: opening the modes hides the menu, and going back reverses both.
    EXPECT_FALSE(w->find("Canvas")->find_child("MenuPanel")->active_self());
    ASSERT_TRUE(engine::ui::click_by_name(*w, "BackButton"));
    EXPECT_TRUE(w->find("Canvas")->find_child("MenuPanel")->active_self());
    EXPECT_FALSE(w->find("Canvas")->find_child("ModesPanel")->active_self());

    for (const char* level : {"GreenRedLight", "CyclesTests", "CookieGame", "Rooms", "GlassesPlatforms"}) {
        // The previous pass ended inside a level, so each level starts again from a freshly booted
        // menu.
        NewWorld();
        Boot();
        ASSERT_TRUE(engine::ui::click_by_name(*w, "ModesButton"));
        Step();
        // The button's name is built from the scene's: "Rooms" gives "SingleRoomsButton".
        EXPECT_TRUE(engine::ui::click_by_name(*w, std::string("Single") + level + "Button")) << level;
        EXPECT_TRUE(GameControllerDravikGame::isSingleLevelMode);
        Run(2.0f);
        EXPECT_EQ(w->active_scene_name(), level);
        EXPECT_FALSE(Player::PlayerIsSecurity) << "a single level is played as contestant";
    }
}

TEST_F(ShellScenesTest, MenuShowsTheStoredCoinsAndTheDeviceLanguage) {
    struct Case {
        const char* code;
        const char* play;
        const char* back;
    };
    for (const Case& c : {Case{"en", "Play as contestant", "Back"}, Case{"ru", "Играть за участника", "Назад"},
                          Case{"tr", "Yarışmacı olarak oyna", "Geri"}}) {
        NewWorld();
        // The language code and the 73 coins go in at boot, before the menu's labels are read.
        Boot(c.code, 73);
        ASSERT_TRUE(engine::ui::click_by_name(*w, "ModesButton"));  // its labels start when it opens
        Run(0.2f);
        EXPECT_EQ(Caption("MoneyText"), "73");
        // The menu panel is hidden by now, since the modes panel is open; its caption can still be
        // read because the lookup reaches inactive children.
        EXPECT_EQ(Caption("MenuPanel/StartNewGameButton/Text"), c.play) << c.code;
        EXPECT_EQ(Caption("ModesPanel/BackButton/Text"), c.back) << c.code;
    }
}

}  // namespace
}  // namespace content_test
