/*
 * Builds the main menu: a start panel, a panel with single levels, corner items and a settings
 * panel, all on one canvas. The helpers create the panels, and build_menu_main then finds some of
 * their buttons by name and connects them to the object that switches between panels. Other
 * buttons carry a component that holds their setting, such as a scene name or a game mode. The
 * level and settings panels start hidden.
 */
#include <string>

#include "content/scenes/scenes.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "shell/ButtonsListenerFunc.h"
#include "shell/HideInPC.h"
#include "shell/LoadSceneByName.h"
#include "shell/MenuControllerNew.h"
#include "shell/MoneyController.h"
#include "shell/OpenLink.h"
#include "shell/PulseOpacityAnimation.h"
#include "shell/StartSingleGame.h"

namespace content {
namespace {

// The scene string does double duty: it becomes the MapName to load and part of the button's
// object name.
struct SingleLevel {
    const char* scene;
    Caption caption;
};

// Rows appear in the panel in this order. A new level needs only a new row, whose scene string
// must match a scene the game can load.
constexpr SingleLevel kSingleLevels[] = {
    {"GreenRedLight", {"Red light, green light", "Красный свет, зелёный свет", "Kırmızı ışık, yeşil ışık"}},
    {"CyclesTests", {"Test circuit", "Круг испытаний", "Test parkuru"}},
    {"CookieGame", {"Cookie test", "Испытание с печеньем", "Kurabiye testi"}},
    {"Rooms", {"Door rooms", "Комнаты с дверями", "Kapılı odalar"}},
    {"GlassesPlatforms", {"Glass bridge", "Стеклянный мост", "Cam köprü"}},
};

constexpr const char* kPrivacyPolicyLink = "https://example.com/privacy-policy";
// The bottom buttons sit above the ads banner strip.
constexpr float kAboveBanner = 64;
constexpr engine::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};

// Connects a button to show or hide one object. The target is held by handle and checked on each
// click, so the button does nothing once the target is gone.
void SetActiveOnClick(engine::object& button, engine::object& target, bool active) {
    engine::handle<engine::object> t(target);
    OnClick(button, target, [t, active] {
        if (engine::object* o = t.get()) o->set_active(active);
    });
}

// Fills the start panel and leaves it active, since it is the first one the player sees.
// "ModesButton" gets no action here; the caller finds it by that name and connects it.
engine::object& BuildMenuPanel(engine::world& w, engine::object& canvas) {
    engine::object& menu = w.create_object("MenuPanel", &canvas);
    Fill(menu);
    AddColumn(menu, 18);
    ShrinkToFit(AddLabel(w, menu, "TitleText", {"Survival challenge", "Испытание на выживание", "Hayatta kalma yarışması"},
                         {900, 96}, 64));
    // Both start buttons use the same component, and the flag set on it is what tells the
    // contestant's game from the guard's.
    AddButton(w, menu, "StartNewGameButton", {"Play as contestant", "Играть за участника", "Yarışmacı olarak oyna"})
        .add_component<ButtonsListenerFunc>()
        .isNewGame = true;
    AddButton(w, menu, "StartNewGameSecurityButton", {"Play as guard", "Играть за охранника", "Gardiyan olarak oyna"},
              {440, 72}, palette::teal)
        .add_component<ButtonsListenerFunc>()
        .isNewGameSecurity = true;
    AddButton(w, menu, "ModesButton", {"Single levels", "Отдельные уровни", "Tek bölümler"}, {440, 64}, palette::muted);

    engine::object& tapHint = AddLabel(w, menu, "TapToStartText",
                                       {"Tap a mode to start", "Нажмите на режим, чтобы начать", "Başlamak için bir mod seçin"},
                                       {700, 44}, 26);
    // The group is added before the animation, so it is already there when the animation is
    // attached. It lets the label's opacity change as a whole.
    tapHint.add_component<engine::ui::canvas_group>();
    tapHint.add_component<PulseOpacityAnimation>();

    engine::object& keysHint = AddLabel(w, menu, "KeysHintText",
                                        {"WASD to move, mouse to look, Space to jump, C for the menu",
                                         "WASD: ходьба, мышь: обзор, пробел: прыжок, C: меню",
                                         "WASD ile yürü, fareyle bak, Boşluk ile zıpla, C ile menü"},
                                        {1000, 40}, 22);
    keysHint.get_component<engine::ui::text>()->color = palette::soft_ink;
    // Despite the component's name, these two flags hide the hint on mobile and keep it on a PC,
    // because the text describes keyboard and mouse.
    auto& desktopOnly = keysHint.add_component<HideInPC>();
    desktopOnly.HiddenInPC = false;
    desktopOnly.HiddenInMobile = true;
    return menu;
}

// Builds one button per entry of kSingleLevels and a way back. The entry "Rooms", for example,
// gives the object "SingleRoomsButton" with MapName "Rooms".
engine::object& BuildModesPanel(engine::world& w, engine::object& canvas) {
    engine::object& modes = w.create_object("ModesPanel", &canvas);
    Fill(modes);
    AddColumn(modes, 14);
    AddLabel(w, modes, "ModesTitleText", {"Choose a level", "Выберите уровень", "Bir bölüm seçin"}, {800, 72}, 48);
    for (const SingleLevel& level : kSingleLevels)
        AddButton(w, modes, std::string("Single") + level.scene + "Button", level.caption, {440, 64})
            .add_component<StartSingleGame>()
            .MapName = level.scene;
    AddButton(w, modes, "BackButton", {"Back", "Назад", "Geri"}, {260, 60}, palette::muted);
    // Hidden from the start, so that only the start panel shows until OpenModes is called.
    modes.set_active(false);
    return modes;
}

// These items hang directly on the canvas and not on a panel, so they stay in view when the menu
// switches between its two panels.
void BuildCornerItems(engine::world& w, engine::object& canvas) {
    engine::object& coinIcon = w.create_object("CoinIcon", &canvas);
    Place(coinIcon, {0, 1}, {24, -24}, {52, 52});
    coinIcon.add_component<engine::ui::image>(kGold, engine::ui::icon_sprite(engine::ui::icon::coin)).raycast_target = false;
    engine::object& coins = w.create_object("MoneyText", &canvas);
    Place(coins, {0, 1}, {88, -22}, {240, 56});
    // The zero is a placeholder shown until the stored balance is written to this label.
    auto& coinText = coins.add_component<engine::ui::text>("0");
    coinText.set_font_size(38);
    coinText.align = engine::ui::alignment::middle_left;
    coinText.color = kGold;
    coinText.raycast_target = false;

    engine::object& link = AddButton(w, canvas, "PrivacyPolicyButton",
                                     {"Privacy policy", "Политика конфиденциальности", "Gizlilik politikası"}, {420, 48},
                                     palette::muted);
    // Anchored to the bottom right corner, 64 up, which keeps the button clear of the banner
    // strip; the hub button mirrors it on the left.
    Place(link, {1, 0}, {-20, kAboveBanner}, {420, 48});
    link.add_component<OpenLink>().Link = kPrivacyPolicyLink;

    engine::object& hubButton = AddButton(w, canvas, "HubButton", {"To the hub", "В хаб", "Merkeze dön"}, {260, 56},
                                          palette::teal);
    Place(hubButton, {0, 0}, {20, kAboveBanner}, {260, 56});
    hubButton.add_component<LoadSceneByName>().SceneName = hub_scene;
}

}  // namespace

void build_menu_main(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);

    engine::object& canvas = AddScreenCanvas(w, "Canvas");
    engine::object& backdrop = w.create_object("Background", &canvas);
    Fill(backdrop);
    backdrop.add_component<engine::ui::image>(palette::backdrop).raycast_target = false;

    // Both panels must be built before the controller below, which takes their addresses and whose
    // clicks are attached to buttons inside them.
    engine::object& menu = BuildMenuPanel(w, canvas);
    engine::object& modes = BuildModesPanel(w, canvas);
    BuildCornerItems(w, canvas);

    engine::object& settingsButton =
        AddButton(w, canvas, "SettingsButton", {"Settings", "Настройки", "Ayarlar"}, {220, 56}, palette::muted);
    Place(settingsButton, {1, 1}, {-20, -20}, {220, 56});
    // The call returns two parts with different uses: the box receives the close button as a
    // child, while the panel around it is what gets shown and hidden.
    const SettingsPanelParts settings = AddSettingsPanel(w, canvas, canvas, true);
    engine::object& settingsPanel = *settings.panel;
    engine::object& settingsClose =
        AddButton(w, *settings.box, "SettingsCloseButton", {"Close", "Закрыть", "Kapat"}, {240, 56}, palette::accent);
    SetActiveOnClick(settingsButton, settingsPanel, true);
    SetActiveOnClick(settingsClose, settingsPanel, false);
    // Switched off only after the close button has been added and connected; the settings button
    // turns it on.
    settingsPanel.set_active(false);

    auto& panels = w.create_object("MenuController").add_component<MenuControllerNew>();
    // The controller is given both panels, so opening the level list and going back can each
    // switch the pair together.
    panels.MenuObj = &menu;
    panels.ModesObj = &modes;
    engine::handle<MenuControllerNew> p(panels);
    // The result of find_child is used without a check, here and in the next line. The names must
    // stay equal to those given in BuildMenuPanel and BuildModesPanel, so rename them in both
    // places.
    OnClick(*menu.find_child("ModesButton"), panels, [p] { p->OpenModes(); });
    OnClick(*modes.find_child("BackButton"), panels, [p] { p->BackInMenu(); });

    w.create_object("MoneyController").add_component<MoneyController>();
}

}  // namespace content
