// The menu as a player meets it: the persistent sound controller from boot, the settings panel
// driven through the pointer, the parts that depend on the device kind, and a layout that fits
// desktop and phone screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas_group.h"
#include "shell/MusicManager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Boots the game into its menu, works the controls by object name with Tap and Drag, and checks
// what follows in the audio sources, the stored preferences, the log and the visibility of
// objects. The two helpers look objects up through FindAny, which also finds inactive ones, so a
// closed panel can be queried. Tests that compare devices or screen sizes build a new world for
// each variant before booting it.
class MenuScreenTest : public ContentTest {
protected:
    // The name must belong to an existing object with an audio source, as the result is
    // dereferenced unchecked.
    engine::audio_source& Source(const char* name) {
        return *FindAny(*w, name)->get_component<engine::audio_source>();
    }
    bool Shown(const char* name) {
        engine::object* o = FindAny(*w, name);
        return o && o->active_in_hierarchy();
    }
};

TEST_F(MenuScreenTest, BootKeepsOneSoundControllerWithEverySourceTheGameNeeds) {
    Boot();
    ASSERT_EQ(CountNamed(*w, "SoundController"), 1);
    MusicManager* music = MusicManager::MusicManagerInstance.get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(w->find_with_tag("SoundStepTag"), &music->object()) << "footsteps find the manager by this tag";

    ASSERT_EQ(music->Musics.size(), 1u);
    engine::audio_source& loop = *music->Musics[0];
    EXPECT_EQ(loop.clip()->name(), "music");
    EXPECT_TRUE(loop.loop);
    EXPECT_TRUE(loop.is_playing());
    std::vector<std::string> effects;
    for (const auto& s : music->Sounds) {
        ASSERT_TRUE(s && s->clip());
        effects.push_back(s->object().name());
    }
    // The order of Sounds matters: the footsteps have to come first.
    EXPECT_EQ(effects.front(), "StepsSound");
    ASSERT_EQ(music->FailSound.size(), 2u);
    EXPECT_EQ(music->FailSound[0]->clip()->name(), "fail");
    EXPECT_EQ(music->FailSound[1]->clip()->name(), "fail_2");
    EXPECT_EQ(music->TeleportSound->clip()->name(), "teleport");
    EXPECT_EQ(music->TransformSound->clip()->name(), "transform");

    // The reference to the source and the manager pointer are both used again after the load, so
    // the objects behind them have to survive it.
    const float playedFor = loop.time();
    ASSERT_TRUE(w->load_scene_now("MenuMain"));
    // A few frames for the second controller, which comes with the menu scene, to remove itself.
    Step(3);
    EXPECT_EQ(CountNamed(*w, "SoundController"), 1) << "the menu's copy removed itself";
    EXPECT_EQ(MusicManager::MusicManagerInstance.get(), music);
    EXPECT_GT(loop.time(), playedFor) << "the music runs on through the load";
}

TEST_F(MenuScreenTest, SettingsPanelOpensAndDrivesTheSoundThroughThePointer) {
    Boot();
    engine::preferences& prefs = engine::preferences::of(*w);
    // Flags are stored as text and compared exactly, case included: "true" here, but "False" for
    // the sound below.
    EXPECT_EQ(prefs.get_string("settingsWasInit"), "true");
    EXPECT_FALSE(Shown("SettingsPanel"));

    Tap("SettingsButton");
    ASSERT_TRUE(Shown("SettingsPanel"));
    {
        // The inner scope limits the capture to this one tap.
        engine::log_capture log;
        Tap("PrivacyPolicyButton");
        EXPECT_EQ(log.count("open_url"), 0) << "the open panel keeps presses from the menu below";
    }
    Tap("SoundToggle");
    EXPECT_TRUE(Source("Music").mute);
    EXPECT_FALSE(Source("ClickSound").mute);
    EXPECT_EQ(prefs.get_string("soundEnable"), "False");

    // Positions are fractions of the slider's length, so stopping at 0.25 gives volume 0.25. The
    // tolerance of 0.02 allows for the pointer landing slightly off.
    Drag("SoundSlider", 0.5f, 0.25f);
    EXPECT_NEAR(Source("Music").volume(), 0.25f, 0.02f);
    EXPECT_NEAR(Source("StepsSound").volume(), 0.25f, 0.02f);
    EXPECT_NEAR(prefs.get_float("soundSlider"), 0.25f, 0.02f);

    // The far end stores 3.0, so this slider's value is not the plain 0 to 1 fraction.
    Drag("SensitivitySlider", 0.0f, 1.0f);
    EXPECT_EQ(prefs.get_float("sensitivitySlider"), 3.0f);

    Tap("SettingsCloseButton");
    EXPECT_FALSE(Shown("SettingsPanel"));
}

TEST_F(MenuScreenTest, DeviceKindDecidesTheDesktopOnlyParts) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "desktop");
        NewWorld();
        Boot("en", 0, touch);
        EXPECT_EQ(Shown("KeysHintText"), !touch);
        // The settings panel is still closed, so only the row's own flag can tell the devices
        // apart; once the panel is open, the slider's real visibility is checked.
        EXPECT_EQ(FindAny(*w, "SensitivityRow")->active_self(), !touch);
        Tap("SettingsButton");
        EXPECT_EQ(Shown("SensitivitySlider"), !touch);
    }
}

TEST_F(MenuScreenTest, TapHintPulsesAndTheLinkButtonOpensItsAddress) {
    Boot();
    auto& pulse = *FindAny(*w, "TapToStartText")->get_component<engine::ui::canvas_group>();
    const float before = pulse.alpha();
    Step(10);
    EXPECT_NE(pulse.alpha(), before);

    // Capturing starts after boot, so only what the tap logs is counted.
    engine::log_capture log;
    Tap("PrivacyPolicyButton");
    EXPECT_EQ(log.count("open_url: https://"), 1);
}

TEST_F(MenuScreenTest, EveryControlFitsOnDesktopAndPhoneScreens) {
    // Controls are grouped by the panel they appear on, because overlap matters only between those
    // shown together.
    const char* menu[] = {"TitleText", "StartNewGameButton", "StartNewGameSecurityButton", "ModesButton",
                          "SettingsButton", "PrivacyPolicyButton", "MoneyText"};
    const char* modes[] = {"SingleGreenRedLightButton", "SingleCyclesTestsButton", "SingleCookieGameButton",
                           "SingleRoomsButton", "SingleGlassesPlatformsButton", "BackButton"};
    const char* settings[] = {"SoundToggle", "SoundSlider", "SensitivitySlider", "SettingsCloseButton"};
    // Aspect ratios of 16:9, 20:9 and 4:3.
    for (engine::vec2 screen : {engine::vec2{1280, 720}, engine::vec2{2400, 1080}, engine::vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        NewWorld();
        // Set before Boot so that the menu starts at this size.
        engine::input_state::of(*w).set_screen_size(screen);
        Boot();
        auto checkGroup = [&](auto& names) {
            std::vector<engine::ui::rect> seen;
            for (const char* name : names) {
                const engine::ui::rect r = ScreenRect(name);
                EXPECT_GT(r.width(), 0) << name;
                EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y) << name;
                // Comparing with earlier rectangles only covers each pair once, 21 pairs for the
                // seven menu names. Controls that merely touch pass: one ending at x = 300 and one
                // starting there share a width of 0.
                for (const engine::ui::rect& other : seen) {
                    const engine::ui::rect overlap = r.intersect(other);
                    EXPECT_TRUE(overlap.width() <= 0 || overlap.height() <= 0) << name << " overlaps another control";
                }
                seen.push_back(r);
            }
        };
        checkGroup(menu);
        Tap("SettingsButton");
        checkGroup(settings);
        // The open settings panel would keep the next tap from reaching the menu.
        Tap("SettingsCloseButton");
        Tap("ModesButton");
        ASSERT_TRUE(Shown("ModesPanel"));
        checkGroup(modes);
    }
}

}  // namespace
}  // namespace content_test
