/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer input becomes a fraction of the slider's length, then passes through
 * set_normalized_value and set_value, so it is clamped and notified like a change from code.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace engine::ui {

void slider::set_range(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    if (lo > hi) std::swap(lo, hi);
    min_ = lo;
    max_ = hi;
    set_value(value_);
    // set_value returns early when the value still fits, yet its place in the range may have
    // moved: 5 is 0.5 of 0..10 but 0.25 of 0..20.
    update_visuals();
}

float slider::clamp(float v) const { return std::clamp(v, min_, max_); }

void slider::set_value(float v) {
    if (!std::isfinite(v)) return;
    float c = clamp(v);
    if (c == value_) return;
    value_ = c;
    update_visuals();
    on_value_changed.invoke(value_);
}

void slider::set_value_without_notify(float v) {
    if (!std::isfinite(v)) return;
    value_ = clamp(v);
    update_visuals();
}

// An empty range reads as 0, which avoids dividing by zero.
float slider::normalized_value() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void slider::set_normalized_value(float t) {
    if (std::isfinite(t)) set_value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void slider::update_visuals() {
    const int axis = direction == slider_direction::left_to_right || direction == slider_direction::right_to_left ? 0 : 1;
    const bool reversed = direction == slider_direction::right_to_left || direction == slider_direction::top_to_bottom;
    const float t = normalized_value();
    if (rect_transform* fill = fill_rect.get()) {
        // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. Anchors on the other axis are
        // left alone.
        fill->anchor_min[axis] = reversed ? 1 - t : 0;
        fill->anchor_max[axis] = reversed ? 1 : t;
    }
    if (rect_transform* h = handle_rect.get()) h->anchor_min[axis] = h->anchor_max[axis] = reversed ? 1 - t : t;
}

void slider::set_from_pointer(vec2 pixel) {
    if (!is_interactable()) return;
    const auto* c = canvas::of(object());
    vec2 p;
    if (!c || !c->screen_to_canvas(pixel, p)) return;
    rect r = placement_of(object()).area;
    const int axis = direction == slider_direction::left_to_right || direction == slider_direction::right_to_left ? 0 : 1;
    const float length = r.size()[axis];
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0)) return;
    // On a rectangle spanning 100..300, a pointer at 150 gives 0.25, which the reversed directions
    // turn into 0.75.
    float t = std::clamp((p[axis] - r.min[axis]) / length, 0.0f, 1.0f);
    if (direction == slider_direction::right_to_left || direction == slider_direction::top_to_bottom) t = 1 - t;
    set_normalized_value(t);
}

void slider::on_pointer_down(const pointer_event& e) {
    // The base class records the press first, so listeners fired by the value change already see
    // is_pressed() as true.
    selectable::on_pointer_down(e);
    set_from_pointer(e.position);
}

void slider::on_drag(const pointer_event& e) { set_from_pointer(e.position); }

}  // namespace engine::ui
