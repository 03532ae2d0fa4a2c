/*
 * Builds the daily reward window: a canvas with the manager on it, a modal that starts hidden,
 * seven day tiles and a row of buttons. Each tile gets a DayRewarded with its day number and, on
 * item days, the item's id, looked up in the cosmetic tables for its name and colour. The manager
 * is wired last, once the modal and both claim buttons exist. Layout groups and fitters work out
 * the rows from the screen width, so the sizes given at creation are partly starting values.
 */
#include "content/templates/daily_reward_modal.h"

#include <string>

#include "content/sounds/sound_bank.h"
#include "content/templates/cosmetic_items.h"
#include "content/templates/ui_parts.h"
#include "meta/DailyRewardManager.h"
#include "meta/DayRewarded.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec4;

constexpr vec2 kTileSize{150, 190};
constexpr vec4 kGold{1.0f, 0.78f, 0.2f, 1};
constexpr vec4 kGreen{0.16f, 0.7f, 0.36f, 0.85f};

// One controller serves all seven tiles, each with its own animator. The clip scales the child
// Body and not the tile, so the bounce leaves the element that the grid lays out alone; that
// child's name has to match the path.
engine::controller_ptr RewardedController() {
    static const engine::controller_ptr controller = [] {
        auto c = std::make_shared<engine::animator_controller>();
        c->add_parameter("rewarded", engine::parameter_type::trigger);
        c->add_state("Idle", nullptr);
        auto bounce = std::make_shared<engine::animation_clip>("Rewarded", 0.5f, false);
        bounce->scale("Body", {{0.0f, engine::vec3{1}}, {0.2f, engine::vec3{1.15f}}, {0.5f, engine::vec3{1}}});
        c->add_state("Rewarded", bounce);
        c->add_transition("Idle", "Rewarded", {engine::when_trigger("rewarded")}).duration = 0;
        // No condition: the state is left by time alone, so the tile returns to Idle and a later
        // trigger can play the bounce again.
        c->add_transition("Rewarded", "Idle", {}).has_exit_time = true;
        c->default_state = "Idle";
        return engine::controller_ptr(c);
    }();
    return controller;
}

// Slicing keeps the corners of a rounded rectangle undistorted when it is stretched; icons pass
// false and are drawn whole. Presses are not caught, so these images cannot block a button.
engine::ui::image& Image(engine::object& o, vec4 color, engine::ui::sprite_ptr sprite, bool sliced = true) {
    auto& img = o.add_component<engine::ui::image>(color, std::move(sprite));
    if (sliced) img.type = engine::ui::image_type::sliced;
    img.raycast_target = false;
    return img;
}

// Lays the children out in rows of equal cells, as many to a row as the width holds, centred,
// and fits the height to the rows.
void Rows(engine::object& o, vec2 cell, float spacing) {
    auto& grid = o.add_component<engine::ui::grid_layout_group>();
    grid.cell_size = cell;
    grid.spacing = {spacing, 12};
    grid.child_alignment = engine::ui::alignment::upper_center;
    // The number of rows depends on the width, so the height cannot be fixed in advance: day tiles
    // 190 high take 190 in one row and 190 + 12 + 190 = 392 in two.
    o.add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
}

// An overlay that fills the tile's body and starts switched off. As a child of the body it bounces
// together with the prize beneath it.
engine::object& Cover(engine::world& w, engine::object& body, const char* name, vec4 color, bool check) {
    engine::object& o = w.create_object(name, &body);
    Fill(o);
    Image(o, color, engine::ui::rounded_rect_sprite(18));
    if (check) {
        engine::object& mark = w.create_object("Check", &o);
        Place(mark, {0.5f, 0.5f}, {0, 0}, {72, 72});
        Image(mark, palette::ink, engine::ui::icon_sprite(engine::ui::icon::check), false);
    }
    o.set_active(false);
    return o;
}

engine::object& Prize(engine::world& w, engine::object& body, const char* imageName, const char* textName,
                      engine::ui::sprite_ptr sprite, vec4 color, const Caption& text) {
    engine::object& image = w.create_object(imageName, &body);
    Place(image, {0.5f, 0.5f}, {0, 6}, {72, 72});
    Image(image, color, std::move(sprite), false);
    // Room for a prize name on two lines ("Melek kanatları" does not fit one).
    engine::object& label = AddLabel(w, body, textName, text, {144, 50}, 20);
    Place(label, {0.5f, 0}, {0, 8}, {144, 50});
    label.get_component<engine::ui::text>()->color = kGold;
    return label;
}

// An item id of 0 means a coin-only day. Otherwise the tile carries both the coin prize and the
// item prize, told apart by their object names, and has a different background.
DayRewarded& AddDay(engine::world& w, engine::object& row, int day, int coins, int itemId) {
    engine::object& tile = AddElement(w, row, "Day" + std::to_string(day), kTileSize);
    engine::object& body = w.create_object("Body", &tile);
    Fill(body);
    Image(body, itemId ? vec4{0.22f, 0.18f, 0.32f, 1} : palette::panel, engine::ui::rounded_rect_sprite(18));
    const std::string dayText = std::to_string(day);
    engine::object& title = AddLabel(w, body, "DayTitle", {("Day " + dayText).c_str(), ("День " + dayText).c_str(),
                                                           (dayText + ". gün").c_str()}, {140, 34}, 24);
    Place(title, {0.5f, 1}, {0, -8}, {140, 34});

    const std::string coinText = std::to_string(coins);
    const Caption coinCaption{coinText.c_str(), coinText.c_str(), coinText.c_str()};
    Prize(w, body, "rewarded-day-basic", "rewarded-day-text-basic", engine::ui::icon_sprite(engine::ui::icon::coin), kGold,
          coinCaption);
    auto& dayTile = tile.add_component<DayRewarded>();
    dayTile.DayNumber = day;
    if (itemId) {
        // Searches every group by id. If nothing matches, the tile falls back to a gold star and
        // the generic name, but still keeps the id it was given.
        const CosmeticItem* item = nullptr;
        for (const CosmeticGroup& g : cosmetic_groups())
            for (const CosmeticItem& i : g.items)
                if (i.id == itemId) item = &i;
        Prize(w, body, "rewarded-day-special", "rewarded-day-text-special", engine::ui::icon_sprite(engine::ui::icon::star),
              item ? item->color : kGold, item ? item->name : Caption{"Item", "Предмет", "Eşya"});
        dayTile.IsRewardedDay = true;
        dayTile.RewardedClothId = itemId;
    }
    Cover(w, body, "inactive-wrapper", vec4{0.02f, 0.02f, 0.05f, 0.62f}, false);
    Cover(w, body, "green-okay", kGreen, true);
    tile.add_component<engine::animator>().set_controller(RewardedController());
    dayTile.SuccessSound =
        &w.create_object("SuccessSound", &tile).add_component<engine::audio_source>(sound_bank::shared().find("coin"));
    return dayTile;
}

}  // namespace

DailyRewardManager& AddDailyRewardModal(engine::world& w) {
    engine::object& canvas = AddScreenCanvas(w, "DailyRewardManager", 32);
    // The manager sits on the canvas and not on the modal, so it stays active while the modal is
    // switched off.
    auto& manager = canvas.add_component<DailyRewardManager>();

    engine::object& modal = w.create_object("DailyRewardModal", &canvas);
    Fill(modal);
    modal.add_component<engine::ui::image>(vec4{0.02f, 0.02f, 0.05f, 0.65f});  // keeps presses from the screen below
    // The box spans the screen less its margins and grows to hold its rows: the week is one row
    // of days on a landscape screen and two on a portrait one, and so are the buttons.
    engine::object& box = AddPanel(w, modal, "Box", {1180, 470}, palette::panel_solid);
    auto& boxRect = Place(box, {0.5f, 0.5f}, {0, 0}, {1180, 470});
    // Stretching the anchors across the full width turns size_delta.x into a difference from the
    // parent's width: -48 leaves 24 on each side, so a canvas 1280 wide gives a box of 1232. This
    // has to follow Place, which sets a fixed width.
    boxRect.set_anchors({0, 0.5f}, {1, 0.5f});
    boxRect.size_delta.x = -48;
    boxRect.pivot = {0.5f, 0.5f};
    auto& column = AddColumn(box, 22);
    // Passes the box's width down to the rows, from which their grids work out the columns. Seven
    // tiles need 7 x 150 + 6 x 10 = 1110; a row 650 wide holds four, which leaves three for a
    // second row.
    column.control_child_width = true;
    column.padding = {20, 20, 24, 24};
    box.add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
    AddLabel(w, box, "DailyRewardTitle", {"Daily reward", "Ежедневная награда", "Günlük ödül"}, {1100, 64}, 48)
        .get_component<engine::ui::text>()
        ->color = kGold;
    engine::object& row = AddElement(w, box, "Days", {1120, kTileSize.y});
    Rows(row, kTileSize, 10);
    // Indexed by day - 1, so it needs one entry for each of the seven days: day 3 takes coins[2],
    // 200, along with the back item's id.
    const int coins[] = {100, 150, 200, 250, 300, 400, 500};
    for (int day = 1; day <= 7; ++day)
        AddDay(w, row, day, coins[day - 1], day == 3 ? day_three_item_id : day == 7 ? day_seven_item_id : 0);

    engine::object& buttons = AddElement(w, box, "Buttons", {1100, 80});
    // The grid gives its cells one size, so the close button is also laid out at 300 wide. Three
    // in a row need 3 x 300 + 2 x 24 = 948.
    Rows(buttons, {300, 76}, 24);
    engine::object& claim = AddButton(w, buttons, "GetRewardButton", {"Claim", "Забрать", "Al"}, {300, 76}, palette::teal);
    engine::object& greyed =
        AddButton(w, buttons, "GetRewardButtonDisabled", {"Come back tomorrow", "Приходите завтра", "Yarın gel"}, {300, 76},
                  palette::muted);
    greyed.get_component<engine::ui::button>()->interactable = false;
    engine::object& close = AddButton(w, buttons, "DailyRewardCloseButton", {"Close", "Закрыть", "Kapat"}, {220, 76}, palette::muted);
    // The handle yields null once the modal is gone, so a late click does nothing. Closing hides
    // the modal but leaves the canvas and its manager in place.
    OnClick(close, close, [modalHandle = engine::handle<engine::object>(modal)] {
        if (engine::object* m = modalHandle.get()) m->set_active(false);
    });
    modal.set_active(false);

    manager.ModalRewarded = &modal;
    manager.GetButtonRewarded = &claim;
    manager.DisableButtonRewarded = &greyed;
    return manager;
}

}  // namespace content
