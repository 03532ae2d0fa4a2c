// Music, sound and settings: first-run defaults, the stored settings and their exact rules, the
// controls' handlers, the background mute, and sound arrays with empty entries.

#include <optional>

#include "platform/audio/audio_mixer.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "player/Player.h"
#include "shell/FocusSoundController.h"
#include "shell/MusicManager.h"
#include "shell/SettingsController.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Fixture around a "Settings" scene with the sound controller, the settings controls and their
// controller. Each Open builds all of these anew, while the preferences belong to the world and
// last from one load to the next, which is how the tests play a later visit.
class SettingsTest : public ShellTest {
protected:
    void SetUp() override {
        NewWorld();
        // Runs again at every load, so the controls always begin with the values given here and
        // not with those of the previous load.
        w->register_scene("Settings", [](engine::world& s) {
            AddSoundController(s).object().add_component<FocusSoundController>();
            // The panel starts hidden, as in the menu; the controller sits on an active object.
            engine::object& panel = s.create_object("SettingsPanel");
            auto& toggle = s.create_object("SoundToggle", &panel).add_component<engine::ui::toggle>();
            auto& volume = s.create_object("SoundSlider", &panel).add_component<engine::ui::slider>();
            // Set without notifying, so that building the scene does not pass for a change made by
            // the user.
            volume.set_value_without_notify(1);
            engine::object& row = s.create_object("SensitivityRow", &panel);
            auto& sensitivity = s.create_object("SensitivitySlider", &row).add_component<engine::ui::slider>();
            // The upper end matters to the tests: a stored sensitivity of 9 must come out as 5.
            sensitivity.set_range(0, 5);
            sensitivity.set_value_without_notify(1);
            auto& settings = s.create_object("SettingsController").add_component<SettingsController>();
            settings.SoundEnableToggle = &toggle;
            settings.SoundSlider = &volume;
            settings.MouseSensitivitySlider = &sensitivity;
            settings.SensitivityRow = &row;
            // Has to follow the assignments above, since it works on the controls they hand over.
            settings.BindControls();
            panel.set_active(false);
        });
    }
    // The extra Step lets the components start, which is when the stored settings are applied. A
    // failed ASSERT here leaves only Open, not the test that called it.
    void Open() {
        ASSERT_TRUE(w->load_scene_now("Settings"));
        Step();
    }
    // Taken from the world, not from the scene, so a test can store values before Open and read
    // them after it.
    engine::preferences& Prefs() { return engine::preferences::of(*w); }
    // Looked up on every call, as are the controls and sources below, because a reference kept
    // across Open would point into the scene that was replaced.
    SettingsController& Settings() { return *FindAny(*w, "SettingsController")->get_component<SettingsController>(); }
    template <class T>
    T& Control(const char* name) {
        // FindAny is used because the controls lie under a panel that is inactive.
        return *FindAny(*w, name)->get_component<T>();
    }
    engine::audio_source& Music() { return *SoundSource(*w, "Music"); }
    engine::audio_source& Effect() { return *SoundSource(*w, "ClickSound"); }
};

TEST_F(SettingsTest, FirstRunWritesTheDefaultsOnce) {
    Open();
    // The two flags are spelled differently: "true" for the init mark, "True" for the sound
    // switch. Both spellings are part of the stored format.
    EXPECT_EQ(Prefs().get_string("settingsWasInit"), "true");
    EXPECT_EQ(Prefs().get_string("soundEnable"), "True");
    EXPECT_EQ(Prefs().get_float("soundSlider"), 1.0f);
    EXPECT_EQ(Prefs().get_float("sensitivitySlider"), 1.0f);
    EXPECT_TRUE(Settings().SoundEnabled());
    EXPECT_EQ(Settings().SensitivitySliderValue, 1.0f) << "applied although the panel is hidden";
    EXPECT_FALSE(Music().mute);
    EXPECT_TRUE(Music().is_playing());

    // Differs from the default of 1, so a second writing of the defaults would show.
    Prefs().set_float("soundSlider", 0.25f);
    Open();  // a later load reads what is stored and writes no defaults over it
    EXPECT_EQ(Prefs().get_float("soundSlider"), 0.25f);
    EXPECT_EQ(Music().volume(), 0.25f);
    EXPECT_EQ(Effect().volume(), 0.25f);
}

TEST_F(SettingsTest, StoredSettingsFollowTheExactRules) {
    // A row of stored values and what must come of them; nullopt means that the key is not stored
    // at all.
    struct Case {
        const char* label;
        std::optional<const char*> soundEnable;
        std::optional<float> volume, sensitivity;
        bool musicOn;
        float expectVolume, expectSensitivity;
    };
    // Only the exact text "True" turns the music on. With the init mark present no defaults are
    // written, so missing keys read as off and 0. Values beyond a slider's range end at its limit:
    // volume 7 becomes 1, sensitivity 9 becomes 5.
    const Case cases[] = {
        {"stored on", "True", 0.5f, 2.5f, true, 0.5f, 2.5f},
        {"lower-case true is off", "true", 0.5f, 2.5f, false, 0.5f, 2.5f},
        {"stored off", "False", 1.0f, 1.0f, false, 1.0f, 1.0f},
        {"keys deleted, init kept", std::nullopt, std::nullopt, std::nullopt, false, 0.0f, 0.0f},
        {"out of range is clamped", "True", 7.0f, 9.0f, true, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Wipes the previous case, whose values would otherwise stand in for the keys this one
        // leaves out.
        Prefs().delete_all();
        // Without this mark Open would count as a first run and write the defaults, hiding what
        // missing keys do.
        Prefs().set_string("settingsWasInit", "true");
        if (c.soundEnable) Prefs().set_string("soundEnable", *c.soundEnable);
        if (c.volume) Prefs().set_float("soundSlider", *c.volume);
        if (c.sensitivity) Prefs().set_float("sensitivitySlider", *c.sensitivity);
        Open();
        EXPECT_EQ(Settings().SoundEnabled(), c.musicOn);
        EXPECT_EQ(Music().mute, !c.musicOn);
        // The sound switch rules the music only; effects stay unmuted in every row and follow the
        // volume alone.
        EXPECT_FALSE(Effect().mute);
        EXPECT_EQ(Settings().SoundVolume(), c.expectVolume);
        EXPECT_EQ(Music().volume(), c.expectVolume);
        EXPECT_EQ(Effect().volume(), c.expectVolume);
        EXPECT_EQ(Settings().SensitivitySliderValue, c.expectSensitivity);
        EXPECT_EQ(Control<engine::ui::toggle>("SoundToggle").is_on(), c.musicOn);
        EXPECT_EQ(Prefs().get_string("settingsWasInit"), "true") << "never rewritten";
    }
}

TEST_F(SettingsTest, TogglingMutesOnlyTheMusicAndTheVolumeSliderSetsBoth) {
    Open();
    // The handlers act within the call, so sources and preferences are checked without a Step in
    // between.
    Control<engine::ui::toggle>("SoundToggle").set_is_on(false);
    EXPECT_TRUE(Music().mute);
    EXPECT_FALSE(Effect().mute);
    EXPECT_EQ(Prefs().get_string("soundEnable"), "False");

    // The music is still muted here, and its volume must follow the slider all the same.
    Control<engine::ui::slider>("SoundSlider").set_value(0.3f);
    EXPECT_EQ(Music().volume(), 0.3f);
    EXPECT_EQ(Effect().volume(), 0.3f);
    EXPECT_EQ(Prefs().get_float("soundSlider"), 0.3f);

    Control<engine::ui::slider>("SensitivitySlider").set_value(2.0f);
    EXPECT_EQ(Settings().SensitivitySliderValue, 2.0f);
    EXPECT_EQ(Prefs().get_float("sensitivitySlider"), 2.0f);

    Control<engine::ui::toggle>("SoundToggle").set_is_on(true);
    EXPECT_FALSE(Music().mute);
    EXPECT_EQ(Prefs().get_string("soundEnable"), "True");
}

TEST_F(SettingsTest, TouchDeviceHidesTheSensitivityRow) {
    for (bool touch : {false, true}) {
        // Set before Open, because the row is shown or hidden as the scene starts.
        Player::_isMobile = touch;
        Open();
        // Reads the row's own switch; the panel above it is inactive in both cases and says
        // nothing about the row.
        EXPECT_EQ(FindAny(*w, "SensitivityRow")->active_self(), !touch) << touch;
    }
}

TEST_F(SettingsTest, BackgroundSilencesEverythingAndReturnRestoresFullMasterVolume) {
    Open();
    // A volume other than 1 tells the two levels apart: on return the master goes to 1 while the
    // music stays at 0.4.
    Control<engine::ui::slider>("SoundSlider").set_value(0.4f);
    engine::audio_mixer& mixer = engine::audio_mixer::of(*w);
    w->set_application_focus(false);
    EXPECT_EQ(mixer.master_volume(), 0.0f);
    w->set_application_focus(true);
    EXPECT_EQ(mixer.master_volume(), 1.0f);
    // Losing focus and being paused are separate signals, and each has to silence the mixer by
    // itself.
    w->set_application_pause(true);
    EXPECT_EQ(mixer.master_volume(), 0.0f);
    w->set_application_pause(false);
    EXPECT_EQ(mixer.master_volume(), 1.0f);
    EXPECT_EQ(Music().volume(), 0.4f) << "the slider acts on the sources, not the master";
}

class MusicManagerTest : public ShellTest {};

TEST_F(MusicManagerTest, EmptyEntriesAreSkippedEverywhere) {
    NewWorld();
    MusicManager& music = AddSoundController(*w);
    Step();
    engine::audio_source* gone = SoundSource(*w, "ClickSound");
    // A source that exists but was given nothing to play, a different case from a null entry.
    engine::audio_source* silent = &w->create_object("Silent", &music.object()).add_component<engine::audio_source>();
    // The Step lets the destruction take effect, so the calls below run after ClickSound has gone.
    gone->object().destroy();
    Step();
    // Placed in front of the real music, so a loop that stopped at the first null would never
    // reach it.
    music.Musics.insert(music.Musics.begin(), nullptr);
    music.Sounds.push_back(nullptr);
    music.FailSound = {nullptr, silent, SoundSource(*w, "FailSound2"), nullptr};

    // Capture starts after the setup, so the lines it holds come from the calls under test.
    engine::log_capture log;
    music.ChangeMuteStateMusics(true);
    EXPECT_TRUE(SoundSource(*w, "Music")->mute);
    music.ChangeSoundsValues(0.2f);
    EXPECT_EQ(SoundSource(*w, "Music")->volume(), 0.2f);
    // The pick is random; twenty calls give it many chances to land on an entry that cannot sound.
    for (int i = 0; i < 20; ++i) music.PlayFailSound();
    EXPECT_TRUE(SoundSource(*w, "FailSound2")->is_playing()) << "the only entry that can sound";
    EXPECT_FALSE(silent->is_playing());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    // First a list with nothing playable, then an empty one: both calls must return without sound
    // and without a log line.
    music.FailSound = {nullptr, silent};
    music.PlayFailSound();
    music.FailSound.clear();
    music.PlayFailSound();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MusicManagerTest, FailSoundsAreDrawnFromTheWholeList) {
    NewWorld();
    MusicManager& music = AddSoundController(*w);
    Step();
    int played[2] = {0, 0};
    for (int i = 0; i < 60; ++i) {
        // Silences both sources before each draw, so what plays afterwards was started by this
        // draw.
        for (const char* name : {"FailSound", "FailSound2"}) SoundSource(*w, name)->stop();
        music.PlayFailSound();
        played[0] += SoundSource(*w, "FailSound")->is_playing();
        played[1] += SoundSource(*w, "FailSound2")->is_playing();
    }
    EXPECT_EQ(played[0] + played[1], 60);
    // An even draw gives about 30 each. The bound of 10 lies far enough below that for chance not
    // to fail the test, yet a draw stuck on one entry would.
    EXPECT_GT(played[0], 10);
    EXPECT_GT(played[1], 10);
}

}  // namespace
}  // namespace shell_test
