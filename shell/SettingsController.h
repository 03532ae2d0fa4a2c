#pragma once
// The settings: music on/off, one volume for music and effects, and the look sensitivity.
// When it is created it writes the first-run defaults (music on, volume 1, sensitivity 1),
// hides the sensitivity row on a touch device, reads the stored settings, pushes them into the
// controls (their change handlers run as usual; a stored value outside a slider's range is
// clamped by the slider, and the clamped value is the one stored and used) and applies them to
// the music manager.
//
// Keep this component on an object that is active when the scene starts (not on the panel,
// which starts hidden): its set-up then runs with the scene, and the camera finds the stored
// sensitivity in `SensitivitySliderValue` from the first frame on. Missing controls or a missing
// music manager skip their steps.
//
// Stored: "settingsWasInit" ("true" once defaults exist), "soundEnable" ("True"/"False"; music is
// on only for exactly "True"), "soundSlider" and "sensitivitySlider" (floats; absent reads 0).

#include "platform/core/world.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

class MusicManager;

class SettingsController : public engine::component {
public:
    engine::handle<engine::ui::toggle> SoundEnableToggle;
    engine::handle<engine::ui::slider> SoundSlider;
    engine::handle<engine::ui::slider> MouseSensitivitySlider;
    /// The row of the sensitivity slider, switched off on touch devices.
    engine::handle<engine::object> SensitivityRow;

    /// Look sensitivity, a multiplier of the look input read by the camera every frame.
    float SensitivitySliderValue = 0;

    void awake() override;

    /// Change handlers of the toggle and the two sliders.
    void OnChangeMusicCheckbox();
    void OnChangeSoundSlider();
    void OnChangeMouseSlider();

    /// Binds the three handlers to the controls' change events (scene building).
    void BindControls();

    bool SoundEnabled() const { return _soundEnable; }
    float SoundVolume() const { return _soundSliderValue; }

private:
    bool _soundEnable = false;
    float _soundSliderValue = 0;
    engine::handle<MusicManager> _musicManager;
};
