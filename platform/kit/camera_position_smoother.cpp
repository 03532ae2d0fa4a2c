/*
 * Keeps its own smoothed world position and writes it to the transform after each frame's step
 * toward the target. The offset is captured on awake and whenever the target changes, and place()
 * turns it back into a world position.
 */
#include "platform/kit/camera_position_smoother.h"

#include <cmath>

namespace engine {

engine::object* camera_position_smoother::target() const {
    // has_target_ tells "never set" from "set but gone": a lost target doesn't fall back to the
    // parent.
    return has_target_ ? target_.get() : object().parent();
}

void camera_position_smoother::take_offset() {
    engine::object* t = target();
    if (!t) {
        offset_ = vec3{0};
    } else if (t == object().parent()) {
        offset_ = transform().local_position();
    } else {
        offset_ = t->transform().inverse_transform_point(transform().position());
    }
    current_ = transform().position();
}

void camera_position_smoother::awake() { take_offset(); }

void camera_position_smoother::set_target(engine::object* t) {
    has_target_ = t != nullptr;
    target_ = t;
    take_offset();
}

vec3 camera_position_smoother::place() const {
    engine::object* t = target();
    return t ? t->transform().transform_point(offset_) : transform().position();
}

void camera_position_smoother::snap() {
    if (!target()) return;
    current_ = place();
    transform().set_position(current_);
}

void camera_position_smoother::late_update() {
    if (!target()) return;  // the target is gone: stay put
    float t = lerp_speed * time().delta_time();
    // Written as !(>= 0) so that NaN is caught too; t = 1 then covers the whole way.
    if (!(lerp_speed >= 0) || !std::isfinite(lerp_speed)) {
        if (!warned_)
            logf("camera_position_smoother on '", object().path(), "': lerp speed ", lerp_speed,
                 " is not a number of 0 or more; snapping");
        warned_ = true;
        t = 1;
    }
    // Starts from current_, not the transform, because a moving parent has already carried this
    // object along. At speed 20 and a 0.02 s frame, t is 0.4, so 3 units of remaining way shrink
    // to 1.8.
    current_ = lerp(current_, place(), t);
    transform().set_position(current_);
}

}  // namespace engine
