/*
 * Loads the stored settings in `awake`, pushes them into the controls and applies them to the
 * audio. Afterwards each change handler reads its control, stores the value and, for the two sound
 * controls, passes it to the music manager. Every control and the manager may be missing; what
 * depends on them is then skipped.
 */
#include "shell/SettingsController.h"

#include "platform/storage/preferences.h"
#include "shell/MusicManager.h"
#include "shell/PlayerHooks.h"

namespace {
// Stored settings are found under these names, so renaming one loses the values already saved
// under it.
constexpr const char* kWasInitKey = "settingsWasInit";
constexpr const char* kSoundEnableKey = "soundEnable";
constexpr const char* kSoundSliderKey = "soundSlider";
constexpr const char* kSensitivityKey = "sensitivitySlider";
}  // namespace

void SettingsController::awake() {
    _musicManager = MusicManager::Live(world());
    engine::preferences& prefs = engine::preferences::of(world());
    // Any non-empty mark counts as initialised. Defaults are written on the first run only, before
    // the reads below, so those find values.
    if (prefs.get_string(kWasInitKey).empty()) {
        prefs.set_string(kWasInitKey, "true");
        prefs.set_string(kSoundEnableKey, "True");
        prefs.set_float(kSoundSliderKey, 1.0f);
        prefs.set_float(kSensitivityKey, 1.0f);
    }
    if (PlayerFlags::_isMobile)
        if (engine::object* row = SensitivityRow.get()) row->set_active(false);

    // The comparison is case-sensitive: only "True" means on, which is why the defaults and the
    // checkbox handler write that exact spelling.
    _soundEnable = prefs.get_string(kSoundEnableKey) == "True";
    _soundSliderValue = prefs.get_float(kSoundSliderKey);
    SensitivitySliderValue = prefs.get_float(kSensitivityKey);

    // The pushes fire the handlers when a value differs from the control's state. A stored value
    // outside a slider's range is clamped by it; the clamped value is taken even when it happens
    // to equal the slider's state (and so fired nothing).
    if (auto* t = SoundEnableToggle.get()) t->set_is_on(_soundEnable);
    if (auto* s = SoundSlider.get()) {
        s->set_value(_soundSliderValue);
        // With a slider range of 0 to 1 standing at 1, a stored 1.5 is clamped to 1 and fires
        // nothing; 1 differs from 1.5, so the handler is called here and stores 1.
        if (s->value() != _soundSliderValue) OnChangeSoundSlider();
    }
    if (auto* s = MouseSensitivitySlider.get()) {
        s->set_value(SensitivitySliderValue);
        if (s->value() != SensitivitySliderValue) OnChangeMouseSlider();
    }

    // Applied once more directly, because a push that matched its control's state fired no
    // handler, and a missing control never does. The fields hold the clamped values by now.
    if (MusicManager* music = _musicManager.get()) {
        music->ChangeMuteStateMusics(!_soundEnable);
        music->ChangeSoundsValues(_soundSliderValue);
    }
}

// Reads the state from the toggle itself, so the listener's argument is not needed. Only music is
// muted; effects keep playing.
void SettingsController::OnChangeMusicCheckbox() {
    engine::ui::toggle* t = SoundEnableToggle.get();
    if (!t) return;
    _soundEnable = t->is_on();
    engine::preferences::of(world()).set_string(kSoundEnableKey, _soundEnable ? "True" : "False");
    if (MusicManager* music = _musicManager.get()) music->ChangeMuteStateMusics(!_soundEnable);
}

// Also called directly from `awake` after a clamp, so it must work without a change event. The
// value becomes the volume of both effects and music.
void SettingsController::OnChangeSoundSlider() {
    engine::ui::slider* s = SoundSlider.get();
    if (!s) return;
    _soundSliderValue = s->value();
    engine::preferences::of(world()).set_float(kSoundSliderKey, _soundSliderValue);
    if (MusicManager* music = _musicManager.get()) music->ChangeSoundsValues(_soundSliderValue);
}

// Has no audio to update: the new value goes to the public-style field `SensitivitySliderValue`
// and to storage.
void SettingsController::OnChangeMouseSlider() {
    engine::ui::slider* s = MouseSensitivitySlider.get();
    if (!s) return;
    SensitivitySliderValue = s->value();
    engine::preferences::of(world()).set_float(kSensitivityKey, SensitivitySliderValue);
}

// `awake` does not call this, so the controls have these listeners only once a caller has run it.
// Missing controls are skipped.
void SettingsController::BindControls() {
    // Owned listeners: they go with this component.
    if (auto* t = SoundEnableToggle.get()) t->on_value_changed.add(*this, [this](bool) { OnChangeMusicCheckbox(); });
    if (auto* s = SoundSlider.get()) s->on_value_changed.add(*this, [this](float) { OnChangeSoundSlider(); });
    if (auto* s = MouseSensitivitySlider.get())
        s->on_value_changed.add(*this, [this](float) { OnChangeMouseSlider(); });
}
