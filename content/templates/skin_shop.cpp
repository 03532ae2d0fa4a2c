/*
 * Builds the cosmetics shop as a hidden root canvas "SHOP" and opens it on request. The preview
 * figure comes first, because each shop group is tied to the matching skin group on that figure.
 * For each cosmetic group there is a sidebar button with a marker and a panel of tiles, registered
 * together with the `ShopController`, which also receives the price, money and purchase controls.
 * `OpenShop` later finds the canvas by its name, so the name is part of the contract.
 */
#include "content/templates/skin_shop.h"

#include <string>

#include "content/kit/scene_kit.h"
#include "content/models/humanoid_rig.h"
#include "content/templates/cosmetic_items.h"
#include "content/templates/skin_groups.h"
#include "content/templates/ui_parts.h"
#include "meta/ShopController.h"
#include "meta/ShopGroupChangeMaterial.h"
#include "meta/ShopGroupCloth.h"
#include "meta/ShopItemCloth.h"
#include "meta/ShopItemMaterial.h"
#include "meta/SkinPlayer.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr vec3 kPreviewSpot{400, 0, 400};  // far from every scene's own objects
constexpr vec2 kTileSize{150, 170};
constexpr vec4 kGold{1.0f, 0.78f, 0.2f, 1};

// Slicing stretches the middle of a sprite and leaves its corners alone, which suits the rounded
// plates. The icons pass false and are drawn whole.
engine::ui::image& Image(engine::object& o, vec4 color, engine::ui::sprite_ptr sprite, bool sliced = true) {
    auto& img = o.add_component<engine::ui::image>(color, std::move(sprite));
    if (sliced) img.type = engine::ui::image_type::sliced;
    return img;
}

// For text that is not translated, such as prices and amounts; translated captions go through
// `AddLabel`. It takes no pointer hits, so it does not block a button beneath it.
engine::ui::text& Text(engine::world& w, engine::object& parent, const std::string& name, const std::string& value,
                       vec2 anchor, vec2 offset, vec2 size, float fontSize, vec4 color = palette::ink) {
    engine::object& o = w.create_object(name, &parent);
    Place(o, anchor, offset, size);
    auto& t = o.add_component<engine::ui::text>(value);
    t.set_font_size(fontSize);
    t.color = color;
    t.raycast_target = false;
    return t;
}

// One tile: its look, its button and the three children the tile looks up.
template <class Tile>
Tile& AddTile(engine::world& w, engine::object& panel, const CosmeticItem& item, bool colour) {
    engine::object& o = AddElement(w, panel, "Tile" + std::to_string(item.id), kTileSize);
    Image(o, palette::panel, engine::ui::rounded_rect_sprite(16));
    o.add_component<engine::ui::button>();

    engine::object& frame = w.create_object("ShopItem Active", &o);
    Fill(frame);
    Image(frame, kGold, engine::ui::rounded_rect_sprite(18)).raycast_target = false;
    engine::object& inner = w.create_object("Inner", &frame);
    // The plate is 8 smaller than the frame in each direction, 142 by 162 on a 150 by 170 tile,
    // and leaves a gold rim 4 wide.
    Fill(inner).size_delta = {-8, -8};
    Image(inner, palette::panel, engine::ui::rounded_rect_sprite(14)).raycast_target = false;

    engine::object& swatch = w.create_object("Swatch", &o);
    Place(swatch, {0.5f, 1}, {0, -14}, {84, 84});
    // The condition reads as (mesh or colour): a cloth item without a mesh has nothing to show and
    // gets the muted swatch. Colour items show their colour on a disc, cloth items on a rounded
    // square.
    Image(swatch, item.mesh || colour ? item.color : palette::muted,
          colour ? engine::ui::circle_sprite(96) : engine::ui::rounded_rect_sprite(20))
        .raycast_target = false;
    engine::object& name = AddLabel(w, o, "Name", item.name, {140, 30}, 19);
    Place(name, {0.5f, 0}, {0, 38}, {140, 30});
    // A seven-day item shows "7-day" in place of a number, though its price is still copied into
    // the tile below.
    Text(w, o, "Price", item.sevenDay ? std::string("7-day") : std::to_string(item.price), {0.5f, 0}, {0, 10}, {140, 28},
         20, kGold);

    engine::object& lock = w.create_object("LockIcon", &o);
    Place(lock, {1, 1}, {-8, -8}, {34, 34});
    Image(lock, palette::ink, engine::ui::icon_sprite(engine::ui::icon::lock), false).raycast_target = false;
    engine::object& badge = w.create_object("NewIcon", &o);
    Place(badge, {0, 1}, {6, -8}, {64, 28});
    Image(badge, palette::accent, engine::ui::rounded_rect_sprite(12)).raycast_target = false;
    Text(w, badge, "Text", "NEW", {0.5f, 0.5f}, {0, 0}, {64, 28}, 18);

    // Added after the children, so they are already there when the tile looks them up.
    auto& tile = o.add_component<Tile>();
    tile.ShopItemId = item.id;
    tile.Price = item.price;
    tile.ForceBuyed = item.forceBuyed;
    tile.IsSevenDayReward = item.sevenDay;
    tile.IsNewOrder = item.newOrder;
    return tile;
}

// The preview: the contestant figure with its skin groups on a pedestal, lit by the scene, seen
// by the shop's camera (a child of "SHOP", so it is on exactly while the shop is open).
SkinPlayer& AddPreview(engine::world& w, engine::object& shop) {
    // The pedestal, the backdrop and the figure are not children of "SHOP": closing the shop
    // switches off the camera that looks at them, while the objects themselves stay.
    kit::AddShape(w, "ShopPedestal", engine::shapes::cylinder(1.1f, 0.3f, 32), kit::Material(w, "ShopPedestal", {0.2f, 0.2f, 0.28f, 1}),
                  {.position = kPreviewSpot + vec3{0, -0.15f, 0}});
    kit::AddShape(w, "ShopBackdrop", engine::shapes::box({14, 8, 0.2f}), kit::Material(w, "ShopBackdrop", {0.1f, 0.11f, 0.18f, 1}),
                  {.position = kPreviewSpot + vec3{0, 3, 3}});
    engine::object& model = w.create_object("ShopPreviewModel");
    model.transform().set_position(kPreviewSpot);
    model.transform().set_rotation(engine::euler(0, 200, 0));
    models::build_humanoid(model);
    // Passing false makes this a player's model, so it wears the stored selection and does not
    // draw random items as a bot would.
    SkinPlayer& skin = AddSkinGroups(w, model, false);

    engine::object& eye = w.create_object("ShopCamera", &shop);
    eye.transform().set_position(kPreviewSpot + vec3{1.4f, 1.25f, -3.6f});
    // Aims beside the figure, at x -1.7 instead of 0, which puts it about 19 degrees off the
    // middle of the view and leaves room for the panel on the left edge.
    eye.transform().look_at(kPreviewSpot + vec3{-1.7f, 1.0f, 0});
    auto& cam = eye.add_component<engine::camera>();
    // Higher than the round intro's 10 and the player cameras' 0, so this view wins while the shop
    // is open.
    cam.set_priority(50);
    cam.set_field_of_view(40);
    return skin;
}

}  // namespace

SkinShopParts AddSkinShop(engine::world& w) {
    engine::object& shop = AddScreenCanvas(w, "SHOP", 30);
    // Has to come before the loop over the groups, which copies this figure's group pointers into
    // the shop groups.
    SkinPlayer& preview = AddPreview(w, shop);

    engine::object& side = AddPanel(w, shop, "ShopPanel", {820, 700}, palette::panel_solid);
    Place(side, {0, 0.5f}, {10, 0}, {820, 700});
    ShrinkToFit(side, 8);  // narrower on a portrait screen
    Text(w, side, "ShopTitle", "SHOP", {0, 1}, {190, -14}, {300, 60}, 46, kGold).align = engine::ui::alignment::middle_left;
    engine::object& coin = w.create_object("ShopCoinIcon", &side);
    Place(coin, {1, 1}, {-250, -24}, {40, 40});
    Image(coin, kGold, engine::ui::icon_sprite(engine::ui::icon::coin), false).raycast_target = false;
    auto& money = Text(w, side, "ShopMoneyText", "0", {1, 1}, {-110, -18}, {130, 52}, 34);
    money.align = engine::ui::alignment::middle_left;
    engine::object& close = AddButton(w, side, "ShopCloseButton", {"X", "X", "X"}, {56, 56}, palette::muted);
    Place(close, {1, 1}, {-12, -16}, {56, 56});
    // The callback holds a handle and not a reference, so a click after the shop object is gone
    // finds null and does nothing. Closing hides the root and keeps it for the next opening.
    OnClick(close, side, [shopHandle = engine::handle<engine::object>(shop)] {
        if (engine::object* o = shopHandle.get()) o->set_active(false);
    });

    auto& controller = shop.add_component<ShopController>();
    engine::object& sidebar = AddElement(w, side, "Sidebar", {160, 560});
    Place(sidebar, {0, 1}, {14, -90}, {160, 560});
    AddColumn(sidebar, 10).child_alignment = engine::ui::alignment::upper_center;
    // `cosmetic_groups()` sets the number and order of the sidebar entries. The group's name is
    // also the suffix of the object names "Sidebar..." and "Group...".
    for (const CosmeticGroup& g : cosmetic_groups()) {
        const std::string key = g.nameGroup;
        engine::object& entry = AddButton(w, sidebar, "Sidebar" + key, g.title, {150, 74}, palette::muted);
        engine::object& marker = w.create_object("Active", &entry);
        Fill(marker).size_delta = {-2, -2};
        Image(marker, palette::accent, engine::ui::rounded_rect_sprite(18)).raycast_target = false;
        marker.set_active(false);
        // The caption stays above the marker.
        if (engine::object* caption = entry.find_child("Text")) caption->set_as_last_sibling();

        engine::object& panel = AddElement(w, side, "Group" + key, {620, 480});
        Place(panel, {0, 1}, {186, -90}, {620, 480});
        auto& grid = panel.add_component<engine::ui::grid_layout_group>();
        grid.cell_size = kTileSize;
        grid.spacing = {12, 12};
        grid.constraint = engine::ui::grid_constraint::fixed_column_count;
        grid.constraint_count = 4;
        // Anything that is not Head or Backpack counts as a colour group. A new cloth kind has to
        // be added here, and also below, where the last choice of each chain takes whatever is
        // left: Boots for colours, Backpack for cloth.
        const bool colour = g.kind != CosmeticKind::Head && g.kind != CosmeticKind::Backpack;
        for (const CosmeticItem& item : g.items) {
            // A tile may be free, never paid for with a negative price.
            if (item.price < 0) {
                // Leaves out just the tile; the item's object in the preview's skin group was
                // already made. A price of 0 passes the check.
                engine::logf("SHOP: item ", item.id, " has a negative price and is left out");
                continue;
            }
            if (colour)
                AddTile<ShopItemMaterial>(w, panel, item, true);
            else
                AddTile<ShopItemCloth>(w, panel, item, false);
        }
        if (colour) {
            auto& group = panel.add_component<ShopGroupChangeMaterial>();
            group.SkinGroupColor = g.kind == CosmeticKind::Body     ? preview.BodyColorGroup
                                   : g.kind == CosmeticKind::TShirt ? preview.TShortColorGroup
                                   : g.kind == CosmeticKind::Shorts ? preview.ShortsColorGroup
                                                                    : preview.BootsColorGroup;
        } else {
            panel.add_component<ShopGroupCloth>().SkinGroupCloth =
                g.kind == CosmeticKind::Head ? preview.HeadGroup : preview.BackpackGroup;
        }
        // Panels and markers start switched off, since the panels share one place and would cover
        // each other.
        panel.set_active(false);
        // The three pointers belong together as button, marker and panel, in the order the
        // controller's entry expects.
        controller.SidebarShopItems.push_back({&entry, &marker, &panel});
    }

    engine::object& bottom = AddElement(w, side, "ShopBottom", {620, 80});
    Place(bottom, {0, 0}, {186, 16}, {620, 80});
    engine::object& priceIcon = w.create_object("ShopPriceIcon", &bottom);
    Place(priceIcon, {0, 0.5f}, {10, 0}, {40, 40});
    Image(priceIcon, kGold, engine::ui::icon_sprite(engine::ui::icon::coin), false).raycast_target = false;
    auto& price = Text(w, bottom, "ShopPriceText", "0", {0, 0.5f}, {60, 0}, {160, 60}, 36);
    price.align = engine::ui::alignment::middle_left;
    engine::object& buy = AddButton(w, bottom, "ShopBuyButton", {"Buy", "Купить", "Satın al"}, {260, 72}, palette::teal);
    Place(buy, {1, 0.5f}, {-10, 0}, {260, 72});
    // Takes the same place and size as the buy button, so the two must not be on together. Both
    // start off.
    engine::object& daily =
        AddButton(w, bottom, "ShopSevenDayButton", {"Daily reward", "Награда дня", "Günlük ödül"}, {260, 72}, palette::accent);
    Place(daily, {1, 0.5f}, {-10, 0}, {260, 72});
    buy.set_active(false);
    daily.set_active(false);

    // The controller is on the canvas and these parts lie deeper in the panel, so it is given them
    // directly.
    controller.BuyButton = &buy;
    controller.ButtonShopSevenDay = &daily;
    controller.PriceText = &price;
    controller.MoneyAmountText = &money;
    // Hidden last, once the tiles, groups and controller are complete. `OpenShop` turns it on
    // again.
    shop.set_active(false);
    return {&controller, &daily};
}

// Looks through the scene's root objects, so "SHOP" has to stay a root under exactly that name. A
// canvas already being destroyed is passed over, and without a match the call does nothing.
void OpenShop(engine::world& w) {
    for (engine::object* root : w.scene_roots())
        if (root->name() == "SHOP" && !root->is_destroying()) root->set_active(true);
}

}  // namespace content
