// The value rules of sliders, toggles and canvas groups, whether set from code or by the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace ui_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Values : UiFixture {};

TEST_F(Values, SliderClampsAndFiresOnlyWhenTheValueChanges) {
    auto& s = w.create_object("Volume").add_component<slider>();
    s.set_range(0, 10);
    std::vector<float> changes;
    s.on_value_changed.add([&](float v) { changes.push_back(v); });

    // Step by step: 0 is the current value, 4 fires, the second 4 is no change, 25 clamps to 10
    // and fires, and 11 clamps to the same 10. NaN and infinity fire nothing, -3 clamps to 0 and
    // fires, and -1 is 0 again.
    for (float v : {0.0f, 4.0f, 4.0f, 25.0f, 11.0f, kNaN, kInf, -3.0f, -1.0f}) s.set_value(v);
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 0}));

    s.set_value_without_notify(7);
    // In the range 0..10, 0.7 maps to the 7 that was just set silently, so nothing fires. Only the
    // clamped 2 adds an entry, the final 10.
    s.set_normalized_value(0.7f);
    s.set_normalized_value(2);  // clamped to the top
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 0, 10}));

    s.set_range(8, 2);  // backwards: swapped, and the value re-clamped with a notification
    EXPECT_EQ(s.min_value(), 2);
    EXPECT_EQ(s.max_value(), 8);
    EXPECT_EQ(changes.back(), 8);
    // A NaN bound makes the call leave the maximum at 8, even though the other bound, 1, is valid.
    s.set_range(kNaN, 1);
    EXPECT_EQ(s.max_value(), 8);
}

TEST_F(Values, SliderVisualsFollowTheValueInEachDirection) {
    const struct {
        slider_direction dir;
        // Index into the anchor vectors: 0 for x, 1 for y. The other columns are fractions of the
        // track, and for the two reversed directions a value of 0.25 is measured from the far end,
        // filling 0.75..1.
        int axis;
        float fill_min, fill_max, handle;
    } cases[] = {
        {slider_direction::left_to_right, 0, 0, 0.25f, 0.25f},
        {slider_direction::right_to_left, 0, 0.75f, 1, 0.75f},
        {slider_direction::bottom_to_top, 1, 0, 0.25f, 0.25f},
        {slider_direction::top_to_bottom, 1, 0.75f, 1, 0.75f},
    };
    for (const auto& c : cases) {
        auto& track = Rect("Track", {0, 0}, {100, 100});
        auto& s = track.object().add_component<slider>();
        auto& fill = Rect("Fill", {0, 0}, {0, 0}, &track.object());
        auto& knob = Rect("Handle", {0, 0}, {10, 10}, &track.object());
        s.direction = c.dir;
        s.fill_rect = &fill;
        s.handle_rect = &knob;
        // The anchors are checked straight after this call with no frame between, so the direction
        // and both rectangles have to be assigned before it.
        s.set_value_without_notify(0.25f);
        EXPECT_FLOAT_EQ(fill.anchor_min[c.axis], c.fill_min);
        EXPECT_FLOAT_EQ(fill.anchor_max[c.axis], c.fill_max);
        // Both handle anchors land on one point, so the handle moves along this axis without being
        // stretched.
        EXPECT_FLOAT_EQ(knob.anchor_min[c.axis], c.handle);
        EXPECT_FLOAT_EQ(knob.anchor_max[c.axis], c.handle);
        track.object().destroy();
        Frame();
    }
}

TEST_F(Values, ToggleFiresOnlyOnChangeAndShowsItsCheckmark) {
    auto& o = w.create_object("Music");
    auto& t = o.add_component<toggle>();
    auto& mark = w.create_object("Checkmark", &o).add_component<image>();
    t.set_checkmark(&mark);
    std::vector<bool> changes;
    t.on_value_changed.add([&](bool on) { changes.push_back(on); });

    t.set_is_on(true);  // already on
    t.set_is_on(false);
    t.set_is_on(false);
    EXPECT_FALSE(mark.enabled());
    t.click();
    EXPECT_TRUE(mark.enabled());
    // The silent setter still hides the checkmark; only the notification is left out.
    t.set_is_on_without_notify(false);
    EXPECT_FALSE(mark.enabled());
    t.interactable = false;
    t.click();
    // Restored before the object is deactivated, so that the next click is blocked by the inactive
    // object alone.
    t.interactable = true;
    o.set_active(false);
    t.click();
    // The two entries come from the first `set_is_on(false)` and from the one click that was
    // accepted.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(t.is_on());
}

TEST_F(Values, CanvasGroupOpacityIsClamped) {
    auto& g = w.create_object("Fader").add_component<canvas_group>();
    const struct {
        float in, out;
    } cases[] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}, {kNaN, 0}, {kInf, 0}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        // The order of the cases matters: NaN follows a 2 that was clamped to 1, so reading 0
        // shows that the alpha was overwritten, not kept. Infinity also gives 0, unlike the finite
        // 2.
        g.set_alpha(c.in);
        EXPECT_EQ(g.alpha(), c.out) << c.in;
    }
}

}  // namespace
}  // namespace ui_test
