// "MenuLevels": the obstacle courses' level-select menu. One card per course in a row, each with
// its title, the stored progress ("progressLevelResult" and the bar "progressLineGreen") and the
// lock picture "lock"; a button leads back to the hub.

#include <string>

#include "content/scenes/course_list.h"
#include "content/scenes/scenes.h"
#include "content/templates/ui_parts.h"
#include "obstacle/course/MenuLevelCard.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "shell/LoadSceneByName.h"

namespace content {
namespace {

constexpr engine::vec2 kCardSize{300, 340};
constexpr float kBarWidth = 195;  // the cards' full-progress width
constexpr engine::vec4 kBarBack{0.2f, 0.22f, 0.3f, 1};
constexpr engine::vec4 kBarGreen{0.3f, 0.85f, 0.4f, 1};
constexpr engine::vec4 kLockTint{0.0f, 0.0f, 0.0f, 0.62f};

void AddCard(engine::world& w, engine::object& row, const CourseInfo& course) {
    engine::object& card = AddButton(w, row, std::string("LevelCard") + std::to_string(course.levelNumber),
                                     course.title, kCardSize, course.color);
    // The caption sits at the top; the progress below it.
    Place(*card.find_child("Text"), {0.5f, 1}, {0, -24}, {280, 60});
    engine::object& number = w.create_object("LevelNumberText", &card);
    Place(number, {0.5f, 0.5f}, {0, 10}, {120, 110});
    auto& numberText = number.add_component<engine::ui::text>(std::to_string(course.levelNumber));
    numberText.set_font_size(96);
    numberText.raycast_target = false;

    engine::object& result = w.create_object("progressLevelResult", &card);
    Place(result, {0.5f, 0}, {-64, 62}, {120, 40});
    auto& text = result.add_component<engine::ui::text>("0");
    text.set_font_size(28);
    text.align = engine::ui::alignment::middle_right;
    text.raycast_target = false;
    engine::object& of = w.create_object("ProgressOfText", &card);
    Place(of, {0.5f, 0}, {66, 62}, {120, 40});
    auto& ofText = of.add_component<engine::ui::text>("/ " + std::to_string(course.checkpoints));
    ofText.set_font_size(28);
    ofText.align = engine::ui::alignment::middle_left;
    ofText.raycast_target = false;

    engine::object& bar = w.create_object("ProgressBar", &card);
    Place(bar, {0.5f, 0}, {0, 30}, {kBarWidth, 14});
    auto& back = bar.add_component<engine::ui::image>(kBarBack, engine::ui::rounded_rect_sprite(6));
    back.type = engine::ui::image_type::sliced;
    back.raycast_target = false;
    engine::object& green = w.create_object("progressLineGreen", &bar);
    Place(green, {0, 0.5f}, {0, 0}, {0, 14});
    auto& fill = green.add_component<engine::ui::image>(kBarGreen, engine::ui::rounded_rect_sprite(6));
    fill.type = engine::ui::image_type::sliced;
    fill.raycast_target = false;

    engine::object& lock = w.create_object("lock", &card);
    Fill(lock);
    auto& shade = lock.add_component<engine::ui::image>(kLockTint, engine::ui::rounded_rect_sprite(18));
    shade.type = engine::ui::image_type::sliced;
    shade.raycast_target = false;
    engine::object& padlock = w.create_object("LockIcon", &lock);
    Place(padlock, {0.5f, 0.5f}, {0, 10}, {110, 110});
    padlock.add_component<engine::ui::image>(engine::vec4{1, 1, 1, 1}, engine::ui::icon_sprite(engine::ui::icon::lock))
        .raycast_target = false;
    // The cards look their lock up among their active children and switch it off once open; the
    // first card never locks and keeps the scene's state, open.
    lock.set_active(course.levelNumber != 1);

    auto& c = card.add_component<MenuLevelCard>();
    c.LevelNumber = course.levelNumber;
    c.AmountLevels = course.checkpoints;
    c.LevelBeginFrom = 0;
    c.SceneName = course.scene;
    c.fullWidth = kBarWidth;
}

}  // namespace

void build_menu_levels(engine::world& w) {
    add_persistent_services(w);

    engine::object& canvas = AddScreenCanvas(w, "Canvas");
    engine::object& backdrop = w.create_object("Background", &canvas);
    Fill(backdrop);
    backdrop.add_component<engine::ui::image>(palette::backdrop).raycast_target = false;

    engine::object& column = w.create_object("LevelsPanel", &canvas);
    Fill(column);
    AddColumn(column, 28);
    AddLabel(w, column, "TitleText", {"Obstacle courses", "Полосы препятствий", "Engel parkurları"}, {900, 80}, 56);
    engine::object& row = AddElement(w, column, "Cards", {1000, kCardSize.y});
    AddRow(row, 30);
    ShrinkToFit(row);  // the three cards side by side, smaller on a portrait screen
    for (const CourseInfo& course : kCourses) AddCard(w, row, course);
    AddLabel(w, column, "HintText",
             {"Finish a course to open the next one", "Пройдите полосу, чтобы открыть следующую",
              "Sonrakini açmak için parkuru bitirin"},
             {900, 40}, 24)
        .get_component<engine::ui::text>()
        ->color = palette::soft_ink;
    AddButton(w, column, "BackButton", {"To the hub", "В хаб", "Merkeze dön"}, {300, 60}, palette::muted)
        .add_component<LoadSceneByName>()
        .SceneName = hub_scene;
}

}  // namespace content
