// The in-level menu template as a level scene uses it: instantiated by name, driven by the key
// and by pointer taps on its panel, and carrying the settings that the camera reads.

#include <gtest/gtest.h>

#include "content/scenes/scenes.h"
#include "content/templates/templates.h"
#include "platform/input/input_state.h"
#include "platform/render/directional_light.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/SettingsController.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Builds a small level from the shared services, a sun, a player and the menu template, then
// checks the menu from outside through key presses, taps and stored preferences. The scene is only
// registered during set-up and comes to life in OpenLevel, so a test can prepare the world before
// the menu exists. Results are read back from the panel's visibility, the cursor lock, the
// settings, the light and the frame-rate text.
class DemoControlsTest : public ContentTest {
protected:
    void SetUp() override {
        w->register_scene("TestLevel", [](engine::world& s) {
            content::add_persistent_services(s);
            s.create_object("Sun").add_component<engine::directional_light>();
            s.create_object("Player").add_component<Player>();
            ASSERT_TRUE(s.instantiate(content::demo_controls_template));
        });
    }
    // A failed load returns from this helper alone: the step is skipped, but the calling test goes
    // on.
    void OpenLevel() {
        ASSERT_TRUE(w->load_scene_now("TestLevel"));
        Step();
    }
    engine::input_state& In() { return engine::input_state::of(*w); }
    // The lookup result is dereferenced unchecked, so it must find the panel even while hidden.
    bool PanelShown() { return FindAny(*w, "DemoMenuPanel")->active_in_hierarchy(); }
};

TEST_F(DemoControlsTest, LevelsGetTheMenuUnderItsOwnNameHiddenWithTheCursorHeld) {
    OpenLevel();
    engine::object* controls = w->find("DemoControls");
    ASSERT_NE(controls, nullptr);
    EXPECT_NE(controls->get_component<DemoMenu>(), nullptr);
    EXPECT_EQ(CountNamed(*w, "DemoControls(Clone)"), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(In().lock_state, engine::cursor_lock::locked);

    Press('c');
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(In().lock_state, engine::cursor_lock::none);
    // Controls are measured while the panel is open. Touching the screen edge passes, but a button
    // spanning x 1200 to 1290 fails, since 1290 exceeds 1280.
    for (const char* name : {"ResumeButton", "RestartLevelButton", "QuitButton", "ShadowsToggle", "FrameRateToggle",
                             "SoundToggle", "SoundSlider", "SensitivitySlider"}) {
        const engine::ui::rect r = ScreenRect(name);
        EXPECT_TRUE(r.width() > 0 && r.min.x >= 0 && r.min.y >= 0 && r.max.x <= 1280 && r.max.y <= 720) << name;
    }
    Tap("ResumeButton");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(In().lock_state, engine::cursor_lock::locked);
}

TEST_F(DemoControlsTest, StoredSensitivityReachesTheCameraWhileThePanelIsHidden) {
    // Preferences are written before OpenLevel, so the values are already stored when the menu is
    // created.
    engine::preferences& prefs = engine::preferences::of(*w);
    prefs.set_string("settingsWasInit", "true");
    prefs.set_string("soundEnable", "True");
    prefs.set_float("soundSlider", 0.5f);
    prefs.set_float("sensitivitySlider", 2.0f);
    OpenLevel();
    SettingsController* settings = w->find_component<SettingsController>(true);  // as the camera looks it up
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->SensitivitySliderValue, 2.0f);
    EXPECT_EQ(settings->SoundVolume(), 0.5f);
}

TEST_F(DemoControlsTest, PanelSwitchesDriveTheSunAndTheFrameRate) {
    OpenLevel();
    // The toggles lie on the panel, which starts hidden, so it is opened before any tap.
    Press('c');
    Tap("ShadowsToggle");
    EXPECT_FALSE(w->find("Sun")->get_component<engine::directional_light>()->shadows());
    EXPECT_FALSE(DemoMenu::ShadowsEnabled);

    Tap("FrameRateToggle");
    Run(1.0f);
    EXPECT_EQ(FindAny(*w, "FrameRateText")->get_component<engine::ui::text>()->get(), "FPS: 30");
}

}  // namespace
}  // namespace content_test
