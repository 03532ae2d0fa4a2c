#pragma once
// A slider: a value kept within [min_value, max_value]. `on_value_changed` fires only when the
// value actually changes, also for values set from code. A non-finite value is ignored.

#include "platform/core/event.h"
#include "platform/core/world.h"

namespace engine::ui {

class slider : public component {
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
    bool interactable = true;

private:
    float clamp(float v) const;
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
