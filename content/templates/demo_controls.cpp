#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/DemoMenu.h"
#include "shell/FrameRateCounter.h"
#include "shell/HideInPC.h"

namespace content {
namespace {

constexpr int kMenuSortingOrder = 20;  // above every level's own screens

void BuildDemoControls(engine::object& root) {
    engine::world& w = root.world();
    root.set_name("DemoControls");  // found by this exact name, never as a "(Clone)"
    root.add_component<engine::ui::canvas>().sorting_order = kMenuSortingOrder;
    auto& menu = root.add_component<DemoMenu>();

    engine::object& fpsLabel = w.create_object("FrameRateText", &root);
    Place(fpsLabel, {0, 1}, {16, -12}, {200, 36});
    auto& fpsText = fpsLabel.add_component<engine::ui::text>();
    fpsText.set_font_size(24);
    fpsText.align = engine::ui::alignment::upper_left;
    fpsText.raycast_target = false;
    auto& counter = root.add_component<FrameRateCounter>();
    counter.Label = &fpsText;
    counter.set_enabled(false);

    // On touch devices, which have no menu key, a button in the top-right corner opens the menu.
    engine::object& menuButton =
        AddButton(w, root, "MenuButton", {"Menu", "Меню", "Menü"}, {150, 60}, palette::muted);
    Place(menuButton, {1, 1}, {-16, -16}, {150, 60});
    menuButton.add_component<HideInPC>();
    menu.menuButton = &menuButton;

    // The panel: a dimmed screen with the menu column and the settings column side by side, or
    // one above the other where the screen is too narrow for both (portrait). The level runs on
    // behind it, so its title promises no pause.
    engine::object& panel = w.create_object("DemoMenuPanel", &root);
    Fill(panel);
    panel.add_component<engine::ui::image>(engine::vec4{0, 0, 0, 0.6f});
    menu.demoMenuObject = &panel;
    engine::object& columns = w.create_object("Columns", &panel);
    auto& columnsRect = Fill(columns);
    columnsRect.set_anchors({0, 0.5f}, {1, 0.5f});
    columnsRect.pivot = {0.5f, 0.5f};
    auto& grid = columns.add_component<engine::ui::grid_layout_group>();
    grid.cell_size = {620, 480};
    grid.spacing = {16, 24};
    grid.padding = {12, 12, 0, 0};
    grid.child_alignment = engine::ui::alignment::middle_center;
    columns.add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
    ShrinkToFit(columns, 8);  // a screen too short for two boxes above each other

    engine::object& pause = AddPanel(w, columns, "MenuColumn", {620, 480}, palette::panel_solid);
    AddColumn(pause, 16).padding = {20, 20, 24, 24};
    AddLabel(w, pause, "MenuTitleText", {"Menu", "Меню", "Menü"}, {440, 52}, 40);
    engine::object& resume =
        AddButton(w, pause, "ResumeButton", {"Back to the game", "Вернуться в игру", "Oyuna dön"}, {400, 64});
    engine::object& restart = AddButton(w, pause, "RestartLevelButton", {"Restart level", "Начать заново", "Yeniden başlat"},
                                        {400, 64}, palette::muted);
    engine::object& quit = AddButton(w, pause, "QuitButton", {"Quit game", "Выйти из игры", "Oyundan çık"}, {400, 64},
                                     palette::muted);
    engine::ui::toggle& shadows =
        AddToggle(w, pause, "ShadowsToggle", {"Shadows", "Тени", "Gölgeler"}, DemoMenu::ShadowsEnabled, {400, 44});
    engine::ui::toggle& fps =
        AddToggle(w, pause, "FrameRateToggle", {"Show FPS", "Показывать FPS", "FPS göster"}, false, {400, 44});

    AddSettingsPanel(w, columns, root, false);

    engine::handle<DemoMenu> m(menu);
    OnClick(menuButton, menu, [m] { m->ToggleMenu(); });
    OnClick(resume, menu, [m] { m->SetMenuEnabled(false); });
    OnClick(restart, menu, [m] { m->RestartGameFun(); });
    OnClick(quit, menu, [m] { m->QuitGame(); });
    shadows.on_value_changed.add(menu, [m](bool on) { m->SetShadowsEnabled(on); });
    fps.on_value_changed.add(menu, [m](bool on) { m->SetFrameRateEnabled(on); });
    panel.set_active(false);  // hidden at start (the menu hides it again when it starts)
}

}  // namespace

void register_templates(engine::world& w) { w.register_template(demo_controls_template, BuildDemoControls); }

}  // namespace content
