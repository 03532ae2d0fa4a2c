#include <string>

#include "content/scenes/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/ButtonsListenerFunc.h"
#include "shell/InternationalText.h"
#include "shell/MenuControllerNew.h"
#include "shell/MoneyController.h"
#include "shell/StartSingleGame.h"

namespace content {
namespace {

struct Caption {
    const char* en;
    const char* ru;
    const char* tr;
};

engine::object& AddLabel(engine::world& w, engine::object& parent, const char* name, const Caption& c) {
    engine::object& label = w.create_object(name, &parent);
    label.add_component<engine::ui::text>(c.en);
    label.add_component<InternationalText>(c.en, c.ru, c.tr);
    return label;
}

engine::object& AddButton(engine::world& w, engine::object& parent, const std::string& name, const Caption& c) {
    engine::object& b = w.create_object(name, &parent);
    b.add_component<engine::ui::button>();
    AddLabel(w, b, "Text", c);
    return b;
}

struct SingleLevel {
    const char* scene;
    Caption caption;
};

constexpr SingleLevel kSingleLevels[] = {
    {"GreenRedLight", {"Red light, green light", "Красный свет, зелёный свет", "Kırmızı ışık, yeşil ışık"}},
    {"CyclesTests", {"Test circuit", "Круг испытаний", "Test parkuru"}},
    {"CookieGame", {"Cookie test", "Испытание с печеньем", "Kurabiye testi"}},
    {"Rooms", {"Door rooms", "Комнаты с дверями", "Kapılı odalar"}},
    {"GlassesPlatforms", {"Glass bridge", "Стеклянный мост", "Cam köprü"}},
};

}  // namespace

void build_menu_main(engine::world& w) {
    add_persistent_services(w);

    engine::object& canvas = w.create_object("Canvas");

    engine::object& menu = w.create_object("MenuPanel", &canvas);
    AddLabel(w, menu, "TitleText", {"Survival challenge", "Испытание на выживание", "Hayatta kalma yarışması"});
    AddButton(w, menu, "StartNewGameButton", {"Play as contestant", "Играть за участника", "Yarışmacı olarak oyna"})
        .add_component<ButtonsListenerFunc>()
        .isNewGame = true;
    AddButton(w, menu, "StartNewGameSecurityButton", {"Play as guard", "Играть за охранника", "Gardiyan olarak oyna"})
        .add_component<ButtonsListenerFunc>()
        .isNewGameSecurity = true;
    engine::object& modesButton = AddButton(w, menu, "ModesButton", {"Single levels", "Отдельные уровни", "Tek bölümler"});

    engine::object& modes = w.create_object("ModesPanel", &canvas);
    AddLabel(w, modes, "ModesTitleText", {"Choose a level", "Выберите уровень", "Bir bölüm seçin"});
    for (const SingleLevel& level : kSingleLevels)
        AddButton(w, modes, std::string("Single") + level.scene + "Button", level.caption)
            .add_component<StartSingleGame>()
            .MapName = level.scene;
    engine::object& backButton = AddButton(w, modes, "BackButton", {"Back", "Назад", "Geri"});
    modes.set_active(false);

    engine::object& coins = w.create_object("MoneyText", &canvas);
    coins.add_component<engine::ui::text>("0");

    auto& panels = w.create_object("MenuController").add_component<MenuControllerNew>();
    panels.MenuObj = &menu;
    panels.ModesObj = &modes;
    engine::handle<MenuControllerNew> panelsHandle(panels);
    modesButton.get_component<engine::ui::button>()->on_click.add(panels, [panelsHandle] {
        if (auto* p = panelsHandle.get()) p->OpenModes();
    });
    backButton.get_component<engine::ui::button>()->on_click.add(panels, [panelsHandle] {
        if (auto* p = panelsHandle.get()) p->BackInMenu();
    });

    w.create_object("MoneyController").add_component<MoneyController>();
}

}  // namespace content
