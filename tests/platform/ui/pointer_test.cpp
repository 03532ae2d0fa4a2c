// Pointer routing: which element takes a press, what each handler hears, and what world input sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace ui_test {
namespace {

struct Probe : component, pointer_handler {
    std::vector<std::string> heard;
    std::vector<vec2> drags;
    int last_pointer = 0;
    void note(const char* what, const pointer_event& e) {
        heard.push_back(what);
        last_pointer = e.pointer_id;
    }
    void on_pointer_down(const pointer_event& e) override { note("down", e); }
    void on_drag(const pointer_event& e) override {
        note("drag", e);
        drags.push_back(e.delta);
    }
    void on_pointer_up(const pointer_event& e) override { note("up", e); }
    void on_pointer_click(const pointer_event& e) override { note("click", e); }
};

using Heard = std::vector<std::string>;
const Heard kClick{"down", "up", "click"};

struct Pointer : UiFixture {
    Probe& ProbeOn(image& img) { return img.object().add_component<Probe>(); }
};

TEST_F(Pointer, TopmostElementTakesThePressAndOnlyLiveTargetsCatchIt) {
    const struct {
        const char* why;
        void (*change)(image& top, object& canvas_obj);
        bool top_takes;
    } cases[] = {
        {"later sibling is on top", [](image&, object&) {}, true},
        {"switched off", [](image& t, object&) { t.object().set_active(false); }, false},
        {"not a raycast target", [](image& t, object&) { t.raycast_target = false; }, false},
        {"image disabled", [](image& t, object&) { t.set_enabled(false); }, false},
        {"group lets rays through",
         [](image& t, object&) { t.object().add_component<canvas_group>().blocks_raycasts = false; }, false},
        {"group still blocking", [](image& t, object&) { t.object().add_component<canvas_group>().set_alpha(0); }, true},
        {"outside the mask above it",
         [](image& t, object& holder) {
             holder.add_component<rect_mask>();
             t.object().set_parent(&holder, false);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        image& bottom = Image("Bottom", {100, 100}, {200, 200});
        image& top = Image("Top", {150, 150}, {200, 200});
        Probe& under = ProbeOn(bottom);
        Probe& over = ProbeOn(top);
        // A rectangle over the canvas's corner that ends short of the press point.
        object& holder = Rect("Holder", {0, 0}, {180, 180}).object();
        c.change(top, holder);
        Click({200, 200});
        EXPECT_EQ(over.heard, c.top_takes ? kClick : Heard{});
        EXPECT_EQ(under.heard, c.top_takes ? Heard{} : kClick);
        for (object* child : std::vector<object*>(root->object().children())) child->destroy();
        Frame();
    }
}

TEST_F(Pointer, HigherSortingOrderCanvasIsOnTopWhateverTheHierarchy) {
    auto& upper = w.create_object("Popup").add_component<ui::canvas>();
    upper.scaling = scale_mode::constant_pixel_size;
    upper.sorting_order = 5;
    image& popup = Image("PopupPanel", {0, 0}, {400, 400}, &upper.object());
    // The first canvas gets a later, higher-sorting sibling order but a lower sorting order.
    root->object().set_as_last_sibling();
    image& base = Image("Base", {0, 0}, {400, 400});
    Probe& on_popup = ProbeOn(popup);
    Probe& on_base = ProbeOn(base);
    Click({50, 50});
    EXPECT_EQ(on_popup.heard, kClick);
    EXPECT_TRUE(on_base.heard.empty());
}

TEST_F(Pointer, RaycastTargetWithoutHandlerStillBlocksWhatIsBelow) {
    Probe& under = ProbeOn(Image("Button", {0, 0}, {100, 100}));
    Image("Cover", {0, 0}, {100, 100});
    Click({50, 50});
    EXPECT_TRUE(under.heard.empty());
    EXPECT_TRUE(event_system::of(w).consumed_this_frame());
}

TEST_F(Pointer, DragCarriesPerEventDeltasAndUpGoesToThePressedElement) {
    Probe& p = ProbeOn(Image("Knob", {100, 100}, {50, 50}));
    Probe& other = ProbeOn(Image("Other", {400, 100}, {50, 50}));
    MouseDown({110, 110});
    MouseMove({120, 115});
    MouseMove({120, 115});  // no movement: no drag
    MouseMove({420, 115});
    MouseUp({420, 115});
    EXPECT_EQ(p.heard, (Heard{"down", "drag", "drag", "up"})) << "released elsewhere: no click";
    EXPECT_EQ(p.drags, (std::vector<vec2>{{10, 5}, {300, 0}}));
    EXPECT_TRUE(other.heard.empty()) << "moving over another element does not hand the press over";
}

TEST_F(Pointer, ClickNeedsTheReleaseOnTheElementThePressBeganOn) {
    Probe& a = ProbeOn(Image("A", {100, 100}, {50, 50}));
    Probe& b = ProbeOn(Image("B", {300, 100}, {50, 50}));

    MouseDown({310, 110});  // pressed on B, released on A
    MouseUp({110, 110});
    EXPECT_EQ(b.heard, (Heard{"down", "drag", "up"}));
    EXPECT_TRUE(a.heard.empty());

    b.heard.clear();
    MouseDown({310, 110});  // out and back in again
    MouseMove({500, 500});
    MouseUp({320, 120});
    EXPECT_EQ(b.heard, (Heard{"down", "drag", "drag", "up", "click"}));
}

// A component that reads the mouse in update, as camera look and world clicks do.
struct WorldClicker : component {
    int presses = 0;
    void update() override {
        if (input_state::of(world()).get_mouse_button_down(0) && !consumed_this_frame(world())) ++presses;
    }
};

TEST_F(Pointer, PressOnTheUiIsConsumedBeforeWorldInputRuns) {
    auto& clicker = w.create_object("World").add_component<WorldClicker>();
    image& panel = Image("Panel", {0, 0}, {200, 200});
    std::vector<vec2> scenePresses;
    event_system::of(w).on_scene_press = [&](world&, vec2 pixel) { scenePresses.push_back(pixel); };
    MouseDown({50, 50});
    EXPECT_EQ(clicker.presses, 0);
    EXPECT_TRUE(pointer_over_ui(w));
    EXPECT_TRUE(event_system::of(w).pressed_on_ui());
    MouseMove({600, 400});
    EXPECT_TRUE(consumed_this_frame(w)) << "a drag that began on the UI stays the UI's";
    EXPECT_FALSE(pointer_over_ui(w));
    MouseUp({600, 400});
    EXPECT_TRUE(consumed_this_frame(w));
    MouseDown({600, 400});
    EXPECT_EQ(clicker.presses, 1);
    EXPECT_FALSE(consumed_this_frame(w));
    MouseUp({600, 400});
    panel.raycast_target = false;
    MouseDown({50, 50});
    EXPECT_EQ(clicker.presses, 2);
    MouseUp({50, 50});
    Frame([](input_state& i) { i.touch_down(4, {700, 300}); });
    EXPECT_EQ(scenePresses, (std::vector<vec2>{{600, 400}, {50, 50}, {700, 300}})) << "only presses off the UI, once each";
}

TEST_F(Pointer, TouchesArePointersByFingerId) {
    Probe& p = ProbeOn(Image("Pad", {0, 0}, {300, 300}));
    Frame([](input_state& i) { i.touch_down(3, {50, 50}); });
    EXPECT_EQ(p.last_pointer, 3);
    EXPECT_TRUE(pointer_over_ui(w, 3));
    EXPECT_FALSE(pointer_over_ui(w, 4));
    Frame([](input_state& i) { i.touch_move(3, {70, 40}); });
    Frame([](input_state& i) { i.touch_up(3, {70, 40}); });
    EXPECT_EQ(p.heard, (Heard{"down", "drag", "up", "click"}));
    EXPECT_EQ(p.drags, (std::vector<vec2>{{20, -10}}));

    p.heard.clear();
    Frame([](input_state& i) {  // a tap within one frame
        i.touch_down(7, {10, 10});
        i.touch_up(7, {10, 10});
    });
    EXPECT_EQ(p.heard, kClick);
    EXPECT_EQ(p.last_pointer, 7);
    EXPECT_TRUE(consumed_this_frame(w, 7));
    EXPECT_FALSE(consumed_this_frame(w, mouse_pointer_id));
}

TEST_F(Pointer, ButtonClicksThroughItsLabelAndShowsThePressedTint) {
    image& face = Image("Play", {100, 100}, {200, 60});
    auto& b = face.object().add_component<button>();
    object& label = w.create_object("Text", &face.object());
    label.add_component<rect_transform>().stretch_to_parent();
    label.add_component<text>("Играть");
    int clicks = 0;
    b.on_click.add([&] { ++clicks; });

    MouseDown({200, 130});
    EXPECT_TRUE(b.is_pressed());
    EXPECT_EQ(face.drawn_color(), b.colors.pressed);
    MouseUp({200, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.drawn_color(), b.colors.normal);

    b.interactable = false;
    Click({200, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face.drawn_color(), b.colors.disabled);
    b.interactable = true;
    face.object().add_component<canvas_group>().interactable = false;
    Click({200, 130});
    EXPECT_EQ(clicks, 1) << "a non-interactable group switches its buttons off";
}

TEST_F(Pointer, ButtonInsideADraggedAreaLosesItsClickToTheDrag) {
    image& area = Image("List", {0, 0}, {400, 400});
    Probe& list = ProbeOn(area);
    image& face = Image("Item", {50, 50}, {100, 40}, &area.object());
    auto& b = face.object().add_component<button>();
    int clicks = 0;
    b.on_click.add([&] { ++clicks; });
    MouseDown({60, 60});
    MouseMove({60, 100});
    MouseUp({60, 60});  // back over the button, but the list has scrolled
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.heard, (Heard{"drag", "drag", "up"}));
    Click({60, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, SliderFollowsThePointerAlongItsRectAndReportsOnlyChanges) {
    image& track = Image("Volume", {100, 100}, {200, 20});
    auto& s = track.object().add_component<slider>();
    s.set_range(0, 10);
    auto& fill = Rect("Fill", {0, 0}, {0, 0}, &track.object());
    s.fill_rect = &fill;
    std::vector<float> changes;
    s.on_value_changed.add([&](float v) { changes.push_back(v); });

    MouseDown({150, 110});
    MouseMove({200, 140});  // off the track vertically: only x counts
    MouseMove({200, 105});
    MouseMove({900, 105});
    MouseUp({900, 105});
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 5, 10}));
    EXPECT_FLOAT_EQ(fill.anchor_max.x, 1);

    s.interactable = false;
    Click({100, 110});
    EXPECT_EQ(s.value(), 10);
}

TEST_F(Pointer, ToggleFlipsOnClick) {
    image& box = Image("Sound", {0, 0}, {40, 40});
    auto& t = box.object().add_component<toggle>();
    std::vector<bool> changes;
    t.on_value_changed.add([&](bool on) { changes.push_back(on); });
    Click({20, 20});
    Click({20, 20});
    MouseDown({20, 20});
    MouseUp({300, 300});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace ui_test
