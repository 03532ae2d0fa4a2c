#pragma once
// Reusable pieces of the shell's screens: the settings block shared by the menu and the
// in-level menu, and the object templates every level scene can instantiate.

#include "platform/core/world.h"

namespace content {

/// The in-level menu: `w.instantiate(demo_controls_template)` gives the object "DemoControls"
/// (the menu component, its hidden panel with resume, restart and quit buttons, the shadows and
/// frame-rate switches, the settings block and the frame-rate label).
inline constexpr const char* demo_controls_template = "DemoControls";

/// Registers every template of the shell with `w`.
void register_templates(engine::world& w);

/// The settings block "SettingsPanel" under `panelParent`: "SoundToggle", "SoundSlider" and the row
/// "SensitivityRow" with "SensitivitySlider", on a rounded box. As an `overlay` the panel fills its
/// parent with a dimmed backdrop that keeps presses from the screen below, the box centred on it;
/// otherwise the panel is the box itself (for a layout group to place). Its "SettingsController"
/// sits on its own object under `controllerParent`, which must be active when the scene starts so
/// that the stored settings apply even while the panel is hidden.
struct SettingsPanelParts {
    engine::object* panel = nullptr;  // what is shown and hidden
    engine::object* box = nullptr;    // the column of controls (room for more at its end)
};
SettingsPanelParts AddSettingsPanel(engine::world& w, engine::object& panelParent, engine::object& controllerParent,
                                    bool overlay);

}  // namespace content
