#pragma once
// A slider: a value kept within [min_value, max_value]. `on_value_changed` fires only when the
// value actually changes, also for values set from code. A non-finite value is ignored.
// A pointer press on the slider's rectangle jumps the value to that point along `direction`,
// and dragging moves it (when interactable). The fill rectangle, when set, is anchored from
// the start edge to the value; the handle rectangle is anchored at the value.

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

enum class slider_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class slider : public selectable {
public:
    event<float> on_value_changed;

    float min_value() const { return min_; }
    float max_value() const { return max_; }
    /// Sets the range (swapped when given backwards) and re-clamps the value.
    void set_range(float lo, float hi);
    float value() const { return value_; }
    /// Clamps `v` into the range; fires on_value_changed when the stored value changes.
    void set_value(float v);
    /// Sets the value without firing (scene building).
    void set_value_without_notify(float v);
    /// Where the value sits in the range, 0..1.
    float normalized_value() const;
    void set_normalized_value(float t);

    slider_direction direction = slider_direction::left_to_right;
    handle<rect_transform> fill_rect, handle_rect;
    /// Re-anchors the fill and handle to the value (also done by every value change and the layout pass).
    void update_visuals();

    void on_pointer_down(const pointer_event& e) override;
    void on_drag(const pointer_event& e) override;
    bool handles(pointer_event_kind k) const override {
        return k == pointer_event_kind::down || k == pointer_event_kind::drag || k == pointer_event_kind::up;
    }

private:
    float clamp(float v) const;
    void set_from_pointer(vec2 pixel);
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
