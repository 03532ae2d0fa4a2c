/*
 * Runs a stick with one owner at a time: update either follows the finger or mouse that holds it
 * or looks for a new one to take it. Taking the stick fixes origin_, and follow() then derives
 * both the drawn handle offset and the axes from the distance to that point. The area is
 * recomputed from the current screen size whenever it is needed.
 */
#include "platform/kit/floating_joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_state.h"

namespace engine {

floating_joystick::area floating_joystick::pixel_area() const {
    const vec2 screen = input_state::of(world()).screen_size();
    vec2 lo = area_min, hi = area_max;
    const bool usable = std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y) &&
                        lo.x < hi.x && lo.y < hi.y;
    if (!usable) {
        if (!warned_area_)
            logf("floating_joystick on '", object().path(), "': area is empty or not a number; using the left half");
        warned_area_ = true;
        lo = {0, 0};
        hi = {0.5f, 1};
    }
    // On a 1280x720 screen the left half spans (0, 0) to (640, 720).
    return {lo * screen, hi * screen};
}

vec2 floating_joystick::background_position() const {
    if (is_pressed()) return origin_;
    const area a = pixel_area();
    return (a.min + a.max) * 0.5f;
}

void floating_joystick::reset_input() {
    finger_ = no_finger;
    handle_offset_ = vec2{0};
    input_ = vec2{0};
}

void floating_joystick::follow(vec2 position) {
    float range = handle_range;
    if (!(range > 0) || !std::isfinite(range)) {
        if (!warned_range_)
            logf("floating_joystick on '", object().path(), "': handle range ", handle_range,
                 " is not a positive number; using 100");
        warned_range_ = true;
        range = 100;
    }
    // The cap at 0.999 keeps the divisor 1 - zone above zero.
    const float zone = std::isfinite(dead_zone) ? std::clamp(dead_zone, 0.0f, 0.999f) : 0.0f;
    vec2 offset = position - origin_;
    float length = glm::length(offset);
    if (length > range) {
        offset *= range / length;
        length = range;
    }
    // Stored before the dead zone applies, so the handle visibly moves while the axes still read
    // 0.
    handle_offset_ = offset;
    const float m = length / range;
    // With range 100 and dead zone 0.1, an offset of 55 gives (0.55 - 0.1) / 0.9 = 0.5. The length
    // test avoids dividing by zero when the dead zone is 0.
    input_ = m <= zone || length <= 0 ? vec2{0} : offset / length * ((m - zone) / (1 - zone));
}

void floating_joystick::update() {
    const input_state& in = input_state::of(world());
    if (finger_ == mouse_finger) {
        if (!in.get_mouse_button(0)) {
            reset_input();
        } else {
            follow(in.mouse_position());
            return;
        }
    } else if (finger_ != no_finger) {
        auto it = std::find_if(in.touches().begin(), in.touches().end(),
                               [&](const touch& t) { return t.finger_id == finger_; });
        if (it == in.touches().end() || it->phase == touch_phase::ended || it->phase == touch_phase::canceled) {
            // No return here: a different finger that began in this same frame can take the stick
            // below.
            reset_input();
        } else {
            follow(it->position);
            return;
        }
    }
    // Free: look for a new finger landing inside the area (or, just after the switch-on, one
    // that is already down there).
    const bool takeHeld = take_held_;
    // Cleared on the first free update whether or not a finger is found, so later on only new
    // touches count.
    take_held_ = false;
    const area a = pixel_area();
    auto inside = [&](vec2 p) { return p.x >= a.min.x && p.x <= a.max.x && p.y >= a.min.y && p.y <= a.max.y; };
    auto takes = [&](const touch& t) {
        if (t.phase == touch_phase::began) return true;
        return takeHeld && (t.phase == touch_phase::moved || t.phase == touch_phase::stationary);
    };
    for (const touch& t : in.touches())
        if (takes(t) && inside(t.start)) {
            finger_ = t.finger_id;
            origin_ = t.start;
            follow(t.position);
            return;
        }
    if (use_mouse && in.get_mouse_button_down(0) && inside(in.mouse_position())) {
        finger_ = mouse_finger;
        origin_ = in.mouse_position();
        follow(origin_);
    }
}

}  // namespace engine
