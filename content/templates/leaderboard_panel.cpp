/*
 * Builds the leaderboard screen and the two kinds of row that fill it. One builder makes both
 * rows, and a flag picks the colours and decides whether the row gets an animator. The manager is
 * given the rows as template names, not as objects, so the same constants must be used for
 * registering and for wiring. The screen is assembled from the outside in, then hidden, and the
 * manager receives its panel, scroll view and row container last.
 */
#include "content/templates/leaderboard_panel.h"

#include "content/templates/ui_parts.h"
#include "meta/LeaderboardItem.h"
#include "meta/LeaderboardManager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "shell/ContenieGameAfterRound.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec4;

constexpr vec2 kRowSize{760, 58};
constexpr vec4 kRowColor{0.16f, 0.17f, 0.25f, 1};
constexpr vec4 kPlayerRowColor{1.0f, 0.78f, 0.2f, 1};
constexpr vec4 kPlayerInk{0.12f, 0.09f, 0.02f, 1};

// The controller is built on the first call and then shared by each player row, since it holds
// only the description of the states. Changing the returned object would therefore affect all rows
// that use it.
engine::controller_ptr UpRatingController() {
    static const engine::controller_ptr controller = [] {
        auto c = std::make_shared<engine::animator_controller>();
        c->add_parameter("upRating", engine::parameter_type::trigger);
        c->add_state("Idle", nullptr);
        auto swell = std::make_shared<engine::animation_clip>("UpRating", 0.6f, false);
        // The curve addresses its target by the name "Body", so renaming that child in BuildRow
        // would leave the swell without a target. At 0.25 s the 760 by 58 bar appears about 821 by
        // 72.5, and at 0.6 s it is back to its own size.
        swell->scale("Body", {{0.0f, engine::vec3{1}}, {0.25f, engine::vec3{1.08f, 1.25f, 1}}, {0.6f, engine::vec3{1}}});
        c->add_state("UpRating", swell);
        // A blend time of 0 starts the swell at full strength on the trigger instead of fading it
        // in.
        c->add_transition("Idle", "UpRating", {engine::when_trigger("upRating")}).duration = 0;
        // This transition has no condition, so the exit time is what keeps the state until the
        // clip has played. After that the row rests in "Idle", ready for the next trigger.
        c->add_transition("UpRating", "Idle", {}).has_exit_time = true;
        c->default_state = "Idle";
        return engine::controller_ptr(c);
    }();
    return controller;
}

// The text starts empty and is filled later through the pointers in LeaderboardItem. It ignores
// raycasts, as the bar behind it does, so a drag that begins on a row still reaches the scroll
// area's image.
engine::ui::text& AddCell(engine::world& w, engine::object& row, const char* name, float width, vec4 ink,
                          engine::ui::alignment align) {
    engine::object& cell = AddElement(w, row, name, {width, kRowSize.y});
    auto& t = cell.add_component<engine::ui::text>("");
    t.set_font_size(28);
    t.align = align;
    t.color = ink;
    t.raycast_target = false;
    return t;
}

// The root keeps the fixed row size for the list's layout, while everything visible hangs under
// "Body", the part the animator scales. The cells take 90 + 480 + 140 = 710 of the 760 width,
// which leaves 50 for the gaps; widening a column has to fit into that.
void BuildRow(engine::object& root, bool player) {
    engine::world& w = root.world();
    root.add_component<engine::ui::rect_transform>().size_delta = kRowSize;
    engine::object& body = w.create_object("Body", &root);
    Fill(body);
    auto& bar = body.add_component<engine::ui::image>(player ? kPlayerRowColor : kRowColor,
                                                      engine::ui::rounded_rect_sprite(14));
    bar.type = engine::ui::image_type::sliced;
    bar.raycast_target = false;
    AddRow(body, 12);
    const vec4 ink = player ? kPlayerInk : palette::ink;
    auto& item = root.add_component<LeaderboardItem>();
    item.rank = &AddCell(w, body, "Rank", 90, player ? kPlayerInk : palette::soft_ink, engine::ui::alignment::middle_center);
    item.name = &AddCell(w, body, "Name", 480, ink, engine::ui::alignment::middle_left);
    item.score = &AddCell(w, body, "Score", 140, ink, engine::ui::alignment::middle_right);
    if (player) root.add_component<engine::animator>().set_controller(UpRatingController());
}

}  // namespace

void register_leaderboard_templates(engine::world& w) {
    w.register_template(leaderboard_item_template, [](engine::object& root) { BuildRow(root, false); });
    w.register_template(leaderboard_item_player_template, [](engine::object& root) { BuildRow(root, true); });
}

LeaderboardManager& AddLeaderboard(engine::world& w) {
    engine::object& canvas = AddScreenCanvas(w, "LeaderboardManager", 25);
    auto& manager = canvas.add_component<LeaderboardManager>();
    manager.LeaderboardItem = leaderboard_item_template;
    manager.LeaderboardItemPlayer = leaderboard_item_player_template;

    engine::object& panel = w.create_object("Leaderboard", &canvas);
    Fill(panel);
    panel.add_component<engine::ui::image>(vec4{0.02f, 0.02f, 0.05f, 0.7f});  // keeps presses from the level
    engine::object& box = AddPanel(w, panel, "Box", {860, 640}, palette::panel_solid);
    Place(box, {0.5f, 0.5f}, {0, 0}, {860, 640}).pivot = {0.5f, 0.5f};
    ShrinkToFit(box);
    AddColumn(box, 16);
    AddLabel(w, box, "LeaderboardTitle", {"Leaderboard", "Таблица лидеров", "Liderlik tablosu"}, {780, 72}, 52)
        .get_component<engine::ui::text>()
        ->color = kPlayerRowColor;
    AddLabel(w, box, "LeaderboardSubtitle", {"Challenge runs won", "Выигранные забеги", "Kazanılan turlar"}, {780, 36}, 26)
        .get_component<engine::ui::text>()
        ->color = palette::soft_ink;

    engine::object& scroll = AddElement(w, box, "LeaderboardScroll", {800, 380});
    scroll.add_component<engine::ui::image>(vec4{0, 0, 0, 0.25f});  // takes the drags
    scroll.add_component<engine::ui::rect_mask>();
    engine::object& content = w.create_object("LeaderboardContent", &scroll);
    // The content hangs from the top centre of the scroll area. Its height of 380 is only a start
    // value, because the fitter below replaces it with the height the stacked rows need.
    auto& contentRect = Place(content, {0.5f, 1}, {0, 0}, {800, 380});
    auto& list = AddColumn(content, 8);
    list.child_alignment = engine::ui::alignment::upper_center;
    list.padding = {8, 8, 8, 8};
    content.add_component<engine::ui::content_size_fitter>().vertical_fit = engine::ui::fit_mode::preferred_size;
    auto& view = scroll.add_component<engine::ui::scroll_view>();
    view.content = &contentRect;

    AddButton(w, box, "LeaderboardContinueButton", {"Continue", "Продолжить", "Devam"}, {320, 76}, palette::teal)
        .add_component<ContenieGameAfterRound>();

    // Only the panel is switched off. The manager sits on the canvas above it, which stays active,
    // so it can run while nothing is shown.
    panel.set_active(false);
    manager.Leaderboard = &panel;
    manager.LeaderboardScrollViewContent = &content;
    manager.LeaderboardScrollView = &view;
    return manager;
}

}  // namespace content
