/*
 * Builds the settings box as a column of title, music toggle and two slider rows, then hands the
 * controls to a `SettingsController`. As an overlay the box is centred on a dimming layer that
 * fills the parent; otherwise the box itself is the panel. The caller gets both pointers back.
 */
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/image.h"
#include "shell/SettingsController.h"

namespace content {
namespace {

constexpr engine::vec2 kRowSize{560, 48};

// The widths add up to the row: a label of 236, a gap of 20 and a slider of 300 make 556 of the
// 560 available.
engine::object& AddSliderRow(engine::world& w, engine::object& box, const std::string& rowName, const char* labelName,
                             const Caption& caption) {
    engine::object& row = AddElement(w, box, rowName, kRowSize);
    AddRow(row, 20);
    AddLabel(w, row, labelName, caption, {236, 48}, 24);
    return row;
}

}  // namespace

SettingsPanelParts AddSettingsPanel(engine::world& w, engine::object& panelParent, engine::object& controllerParent,
                                    bool overlay) {
    engine::object* panel = nullptr;
    engine::object* box = nullptr;
    // The title, three rows of 48 and three gaps of 14 take 238 in height before padding, so the
    // contents fit the lower box too.
    const engine::vec2 boxSize{620, overlay ? 420.0f : 340.0f};
    if (overlay) {
        panel = &w.create_object("SettingsPanel", &panelParent);
        Fill(*panel);
        panel->add_component<engine::ui::image>(engine::vec4{0, 0, 0, 0.75f});
        box = &AddPanel(w, *panel, "SettingsBox", boxSize, palette::panel_solid);
        Place(*box, {0.5f, 0.5f}, {0, 0}, boxSize);
    } else {
        // Both pointers name the same object here, so hiding `panel` hides `box` as well.
        panel = box = &AddPanel(w, panelParent, "SettingsPanel", boxSize, palette::panel_solid);
    }
    AddColumn(*box, 14).padding = {20, 20, 24, 24};
    AddLabel(w, *box, "SettingsTitleText", {"Settings", "Настройки", "Ayarlar"}, {560, 52}, 36);
    engine::ui::toggle& music = AddToggle(w, *box, "SoundToggle", {"Music", "Музыка", "Müzik"}, true, kRowSize);

    engine::object& volumeRow = AddSliderRow(w, *box, "SoundRow", "SoundText", {"Volume", "Громкость", "Ses düzeyi"});
    engine::ui::slider& volume = AddSlider(w, volumeRow, "SoundSlider", 0.0f, 1.0f, 1.0f, {300, 28});

    engine::object& sensitivityRow = AddSliderRow(w, *box, "SensitivityRow", "SensitivityText",
                                                  {"Look speed", "Скорость обзора", "Bakış hızı"});
    // The range stops at 0.1, so the slider cannot bring the look speed down to zero.
    engine::ui::slider& sensitivity = AddSlider(w, sensitivityRow, "SensitivitySlider", 0.1f, 3.0f, 1.0f, {300, 28});

    auto& settings = w.create_object("SettingsController", &controllerParent).add_component<SettingsController>();
    settings.SoundEnableToggle = &music;
    settings.SoundSlider = &volume;
    settings.MouseSensitivitySlider = &sensitivity;
    settings.SensitivityRow = &sensitivityRow;
    // Comes last because the controls it binds are the pointers assigned just above.
    settings.BindControls();
    return {panel, box};
}

}  // namespace content
