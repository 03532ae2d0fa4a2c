/*
 * Value rules for the slider, toggle and canvas group: numbers are clamped on entry, and the
 * slider ignores non-finite ones.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace engine::ui {

void slider::set_range(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    if (lo > hi) std::swap(lo, hi);
    min_ = lo;
    max_ = hi;
    // Clamps the current value into the new range: 8 under a new range of 0 to 5 becomes 5 and
    // notifies, while 3 stays and is silent.
    set_value(value_);
}

float slider::clamp(float v) const { return std::clamp(v, min_, max_); }

void slider::set_value(float v) {
    if (!std::isfinite(v)) return;
    float c = clamp(v);
    if (c == value_) return;
    value_ = c;
    on_value_changed.invoke(value_);
}

void slider::set_value_without_notify(float v) {
    if (std::isfinite(v)) value_ = clamp(v);
}

// An empty range gives 0 and avoids a division by zero.
float slider::normalized_value() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void slider::set_normalized_value(float t) {
    if (std::isfinite(t)) set_value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void toggle::set_is_on(bool on) {
    if (on == on_) return;
    on_ = on;
    on_value_changed.invoke(on_);
}

void toggle::click() {
    if (interactable && is_active_and_enabled()) set_is_on(!on_);
}

void canvas_group::set_alpha(float a) { alpha_ = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine::ui
