// "Main_Menu_Tolmar": the lobby with the walk-in shop. The player starts at the south end of a
// walled hall; at its north end a lit booth marks the shop zone. Walking in shows the shop's
// canvas (three carousels: caps, wings, skins; the price line, the balance, the select and exit
// buttons), its camera and the showcase figure on a turntable behind the booth.

#include <string>

#include "content/kit/scene_kit.h"
#include "content/models/cosmetic_meshes.h"
#include "content/models/humanoid_rig.h"
#include "content/scenes/scene_setup.h"
#include "content/scenes/scenes.h"
#include "content/templates/player_template.h"
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "meta/ItemShop.h"
#include "meta/Shop.h"
#include "meta/SkinPlayer.h"
#include "platform/render/camera.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_settings.h"
#include "platform/ui/text.h"
#include "player/MouseCursorLock.h"
#include "shell/LoadSceneByName.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

// Floor-level centre of the booth. The pad, posts, beam and trigger zone are all offset from it,
// so they move together when it changes.
constexpr vec3 kBooth{0, 0, 8};
// Floor-level centre of the turntable. The figure, the swatch balls and the shop camera are placed
// relative to it, independently of kBooth.
constexpr vec3 kShowcase{0, 0, 13};
constexpr vec4 kGold{1.0f, 0.78f, 0.2f, 1};

// Positions are block centres. The floor's top is y = -0.5 + 0.5 = 0, and its 34 of depth centred
// on z = 2 runs from -15 to 19. The walls stand just outside it: WallWest at x = -12.5 and 1 thick
// has its inner face at -12, the floor's edge. Resizing the floor means moving the walls as well.
void BuildHall(engine::world& w) {
    kit::AddBlock(w, "LobbyFloor", {24, 1, 34}, {0.32f, 0.3f, 0.36f, 1}, {.position = {0, -0.5f, 2}});
    const vec4 wall{0.45f, 0.42f, 0.55f, 1};
    kit::AddBlock(w, "WallWest", {1, 4, 34}, wall, {.position = {-12.5f, 2, 2}});
    kit::AddBlock(w, "WallEast", {1, 4, 34}, wall, {.position = {12.5f, 2, 2}});
    kit::AddBlock(w, "WallSouth", {26, 4, 1}, wall, {.position = {0, 2, -15.5f}});
    kit::AddBlock(w, "WallNorth", {26, 6, 1}, {0.12f, 0.12f, 0.2f, 1}, {.position = {0, 3, 19.5f}});
    // The booth: a glowing pad under an arch, where the shop zone lies.
    kit::AddShape(w, "BoothPad", engine::shapes::box({5, 0.04f, 5}), kit::Material(w, "BoothPad", kGold, 0.6f),
                  {.position = kBooth + vec3{0, 0.02f, 0}});
    const vec4 arch{0.9f, 0.18f, 0.44f, 1};
    // The posts are centred 2.7 to each side, so their outer faces lie 5.9 apart, the beam's
    // width. They stand 2.2 north of the booth's centre, leaving the south side open to a player
    // coming from the spawn.
    kit::AddBlock(w, "BoothPostWest", {0.5f, 3.5f, 0.5f}, arch, {.position = kBooth + vec3{-2.7f, 1.75f, 2.2f}});
    kit::AddBlock(w, "BoothPostEast", {0.5f, 3.5f, 0.5f}, arch, {.position = kBooth + vec3{2.7f, 1.75f, 2.2f}});
    kit::AddBlock(w, "BoothBeam", {5.9f, 0.5f, 0.5f}, arch, {.position = kBooth + vec3{0, 3.6f, 2.2f}});
    // 0.3 high and centred at 0.15, so its top is at 0.3, the height at which BuildShowcase stands
    // the figure.
    kit::AddShape(w, "Turntable", engine::shapes::cylinder(1.2f, 0.3f, 32), kit::Material(w, "Turntable", {0.2f, 0.2f, 0.28f, 1}),
                  {.position = kShowcase + vec3{0, 0.15f, 0}});
}

// One carousel item: an object named after the item with its ItemShop, hidden but for the first.
engine::object& AddItem(engine::world& w, engine::object& carousel, const std::string& name, int id, int price,
                        const engine::mesh_ptr& mesh, vec4 color) {
    engine::object& o = kit::AddShape(w, name, mesh, kit::Material(w, name, color), {.parent = &carousel});
    auto& item = o.add_component<ItemShop>();
    // This is the carousel's object name, such as "CapsArr", not the item's own. Ids start again
    // at 1 in each carousel, so an id identifies an item only together with this name.
    item.name = carousel.name();
    item.id = id;
    item.price = price;
    // The new item is already among the children here: the first sees a count of 1 and stays
    // active, the second sees 2 and is hidden. The carousel must therefore hold nothing else
    // before its first item.
    o.set_active(carousel.children().size() == 1);
    return o;
}

// Puts the Shop on the trigger zone's object and fills its model, carousel, material and camera
// fields. The canvas, both number texts and GameUI are still unset on return; BuildShopCanvas and
// build_main_menu_tolmar supply them.
Shop& BuildShowcase(engine::world& w, engine::object& zone) {
    engine::object& model = w.create_object("ModelDemonstration");
    model.transform().set_position(kShowcase + vec3{0, 0.3f, 0});
    // Turned to face south, towards the booth and the shop camera.
    model.transform().set_rotation(engine::euler(0, 180, 0));
    models::build_humanoid(model);
    model.add_component<SkinPlayer>();  // the balance refresh looks for it

    auto& shop = zone.add_component<Shop>();
    shop.ModelDemonstration = &model;
    const models::cosmetic_meshes& m = models::cosmetics();
    engine::object* capPoint = model.find_child(models::joints::cap_point);
    engine::object* wingsPoint = model.find_child(models::joints::wings_point);
    // Hung from the rig's joint so that the cap follows the head point. If the joint is not found,
    // the carousel falls back to the figure's root.
    engine::object& caps = w.create_object("CapsArr", capPoint ? capPoint : &model);
    AddItem(w, caps, "BaseballCap", 1, 50, m.baseball_cap, {0.9f, 0.2f, 0.25f, 1});
    AddItem(w, caps, "Crown", 2, 120, m.crown, kGold);
    AddItem(w, caps, "Horns", 3, 80, m.horns, {0.75f, 0.12f, 0.12f, 1});
    AddItem(w, caps, "TopHat", 4, 150, m.top_hat, {0.1f, 0.1f, 0.12f, 1});
    engine::object& wings = w.create_object("WingsArr", wingsPoint ? wingsPoint : &model);
    AddItem(w, wings, "AngelWings", 1, 200, m.angel_wings, {0.97f, 0.97f, 1, 1});
    AddItem(w, wings, "BatWings", 2, 150, m.bat_wings, {0.2f, 0.16f, 0.24f, 1});
    AddItem(w, wings, "ButterflyWings", 3, 180, m.butterfly_wings, {0.95f, 0.45f, 0.85f, 1});
    // The skins: swatch balls beside the turntable, each lending its material to the figure.
    engine::object& skins = w.create_object("SkinsArr");
    // This carousel has no parent, unlike the caps and wings, so switching the figure off does not
    // switch the balls off.
    skins.transform().set_position(kShowcase + vec3{-1.8f, 1.2f, 0});
    const engine::mesh_ptr ball = engine::shapes::sphere(0.22f, 20, 10);
    AddItem(w, skins, "SkinTeal", 1, 0, ball, {0.11f, 0.52f, 0.42f, 1});
    AddItem(w, skins, "SkinRed", 2, 60, ball, {0.85f, 0.2f, 0.2f, 1});
    AddItem(w, skins, "SkinBlue", 3, 60, ball, {0.2f, 0.35f, 0.85f, 1});
    AddItem(w, skins, "SkinGold", 4, 250, ball, kGold);
    shop.CapsArr = &caps;
    shop.WingsArr = &wings;
    shop.SkinsArr = &skins;
    // Collects the parts of the figure whose first material is named "Shirt"; renderers without
    // materials are passed over before front() is read. The caps and wings are under the model too
    // and get scanned, but their materials are created under the item names, so an item called
    // "Shirt" would be picked up as well.
    for (engine::mesh_renderer* r : model.get_components_in_children<engine::mesh_renderer>(true))
        if (!r->shared_materials().empty() && r->shared_materials().front()->name() == "Shirt")
            shop.DetailsForMaterialView.emplace_back(r->object());

    engine::object& eye = w.create_object("CameraShop");
    eye.transform().set_position(kShowcase + vec3{1.2f, 1.7f, -4.2f});
    // The aim point is left of the figure, which puts the figure about 7 degrees right of the
    // view's centre and leaves the left side for the shop panel.
    eye.transform().look_at(kShowcase + vec3{-0.6f, 1.1f, 0});
    auto& cam = eye.add_component<engine::camera>();
    cam.set_priority(40);
    cam.set_field_of_view(45);
    eye.set_active(false);
    shop.CameraShop = &eye;
    // Hides the worn caps and wings along with the figure. Their own active flags stay as AddItem
    // set them, so the first of each shows when the model is switched on.
    model.set_active(false);
    return shop;
}

// Returns the text component instead of the object, so that a caller can hand it straight to the
// Shop. It relies on AddLabel putting a text component on the object it returns.
engine::ui::text& Label(engine::world& w, engine::object& parent, const std::string& name, const Caption& c, vec2 size,
                        float fontSize, vec4 color = palette::ink) {
    auto& t = *AddLabel(w, parent, name, c, size, fontSize).get_component<engine::ui::text>();
    t.color = color;
    return t;
}

void BuildShopCanvas(engine::world& w, Shop& shop) {
    engine::object& canvas = AddScreenCanvas(w, "CanvasShop", 20);
    engine::object& panel = AddPanel(w, canvas, "ShopPanel", {470, 640}, palette::panel_solid);
    Place(panel, {0, 0.5f}, {24, 0}, {470, 640});
    // The eight children take 532 in height and the seven gaps of 14 take 98, 630 of the panel's
    // 640. Another row needs a taller panel.
    AddColumn(panel, 14);
    Label(w, panel, "ShopTitle", {"Cosmetics", "Косметика", "Kozmetik"}, {420, 64}, 44, kGold);
    // The click handlers keep a copy of this handle and test get() at each click, so a click after
    // the Shop is gone does nothing.
    engine::handle<Shop> target(shop);
    const struct {
        const char* key;
        Caption title;
        void (Shop::*step)(int);
    } rows[] = {{"Cap", {"Caps", "Шапки", "Şapkalar"}, &Shop::ChangeItemCap},
                {"Wings", {"Wings", "Крылья", "Kanatlar"}, &Shop::ChangeItemWings},
                {"Skin", {"Skins", "Скины", "Kostümler"}, &Shop::ChangeSkinPlayer}};
    for (const auto& r : rows) {
        // The key prefixes the object names: "Cap" gives CapRow, CapPrevButton, CapTitle and
        // CapNextButton. Widths add up to 76 + 220 + 76 plus two gaps of 16, 404 of the row's 420.
        engine::object& row = AddElement(w, panel, std::string(r.key) + "Row", {420, 76});
        AddRow(row, 16);
        engine::object& prev = AddButton(w, row, std::string(r.key) + "PrevButton", {"<", "<", "<"}, {76, 68}, palette::muted);
        Label(w, row, std::string(r.key) + "Title", r.title, {220, 68}, 30);
        engine::object& next = AddButton(w, row, std::string(r.key) + "NextButton", {">", ">", ">"}, {76, 68}, palette::muted);
        // Copied out of the table because the handlers run after this function has returned, when
        // rows and r no longer exist.
        const auto step = r.step;
        // The argument tells the two buttons apart: 0 from the previous button, 1 from the next.
        // It is not an item index.
        OnClick(prev, prev, [target, step] {
            if (Shop* s = target.get()) (s->*step)(0);
        });
        OnClick(next, next, [target, step] {
            if (Shop* s = target.get()) (s->*step)(1);
        });
    }
    engine::object& priceRow = AddElement(w, panel, "PriceRow", {420, 56});
    AddRow(priceRow, 12);
    Label(w, priceRow, "PriceCaption", {"Price", "Цена", "Fiyat"}, {160, 56}, 30, palette::soft_ink);
    // The Shop gets the text component itself; the 0 is the same starting text in each language.
    shop.TextBuyPrice = &Label(w, priceRow, "BuyPriceText", {"0", "0", "0"}, {160, 56}, 38, kGold);
    engine::object& balanceRow = AddElement(w, panel, "BalanceRow", {420, 48});
    AddRow(balanceRow, 12);
    Label(w, balanceRow, "BalanceCaption", {"Balance", "Баланс", "Bakiye"}, {160, 48}, 26, palette::soft_ink);
    shop.TextPlayerBalance = &Label(w, balanceRow, "PlayerBalanceText", {"0", "0", "0"}, {160, 48}, 30);
    engine::object& select =
        AddButton(w, panel, "SelectButton", {"Try on (video)", "Примерить (видео)", "Dene (video)"}, {380, 72}, palette::teal);
    OnClick(select, select, [target] {
        if (Shop* s = target.get()) s->SelectItems();
    });
    engine::object& exit = AddButton(w, panel, "ShopExitButton", {"Exit", "Выход", "Çıkış"}, {380, 64}, palette::accent);
    OnClick(exit, exit, [target] {
        if (Shop* s = target.get()) s->ExitFromShop();
    });
    canvas.set_active(false);
    shop.CanvasShop = &canvas;
}

}  // namespace

// The order matters: the zone must exist before BuildShowcase adds the Shop to it, and
// BuildShopCanvas needs that Shop for its buttons and fields. GameUI is filled last, once the hint
// exists.
void build_main_menu_tolmar(engine::world& w) {
    add_persistent_services(w);
    add_ads_object(w);
    w.instantiate(demo_controls_template);
    engine::object& sun = w.create_object("Directional Light");
    sun.transform().set_rotation(engine::euler(55, -25, 0));
    sun.add_component<engine::directional_light>();
    engine::render_settings::of(w).ambient = vec3{0.45f, 0.44f, 0.52f};
    UsePhysicsForShadows(w);
    BuildHall(w);

    // Covers the pad's 5 by 5 exactly and reaches from the floor to y = 3. Along z it spans 5.5 to
    // 10.5, well clear of the spawn at z = -8, so the player does not start inside it.
    engine::object& zone = kit::AddZone(w, "ShopZone", {5, 3, 5}, {.position = kBooth + vec3{0, 1.5f, 0}});
    Shop& shop = BuildShowcase(w, zone);
    BuildShopCanvas(w, shop);

    // The lobby's own interface: a hint over the booth (hidden while the shop is open) and the way
    // back to the menu.
    engine::object& ui = AddScreenCanvas(w, "LobbyCanvas", 5);
    engine::object& hint = AddPanel(w, ui, "GameUI", {520, 64});
    Place(hint, {0.5f, 1}, {0, -24}, {520, 64});
    Label(w, hint, "LobbyHint", {"Walk into the booth to shop", "Зайдите в будку, чтобы открыть магазин",
                                 "Mağaza için kabine gir"},
          {500, 60}, 28);
    // The menu button below is a sibling of this panel, not its child, so hiding the hint leaves
    // the button as it is.
    shop.GameUI = &hint;
    engine::object& menu = AddButton(w, ui, "LobbyMenuButton", {"Menu", "Меню", "Menü"}, {200, 64}, palette::muted);
    Place(menu, {1, 1}, {-20, -92}, {200, 64});  // under the touch menu button's corner
    menu.add_component<LoadSceneByName>().SceneName = "MenuMain";

    // The cursor setting stays at the component's default here, whereas the hub sets
    // lockCursorAtGameStart to false.
    w.create_object("CursorLock").add_component<MouseCursorLock>();
    // The unrotated player looks along +Z, straight up the hall's centre line at the booth 16
    // units away.
    w.instantiate(player_template, vec3{0, 0, -8}, engine::quat_identity);
}

}  // namespace content
