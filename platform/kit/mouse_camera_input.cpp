/*
 * Turns mouse motion into camera axes: both go through scaled() before their sign is chosen.
 */
#include "platform/kit/mouse_camera_input.h"

#include <cmath>

#include "platform/input/input_state.h"

namespace engine {

float mouse_camera_input::scaled(float pixels) const {
    float v = pixels * mouse_input_multiplier;
    if (frame_rate_independent) {
        const float dt = time().delta_time();
        // Ten pixels at 0.001 over 0.02 s give 0.01 / 0.02 = 0.5; a zero frame time skips the
        // division.
        v = dt > 0 ? v / dt : 0.0f;
    }
    return std::isfinite(v) ? v : 0.0f;
}

float mouse_camera_input::horizontal_camera_input() const {
    const float v = scaled(input_state::of(world()).mouse_delta().x);
    return invert_horizontal ? -v : v;
}

float mouse_camera_input::vertical_camera_input() const {
    const float v = -scaled(input_state::of(world()).mouse_delta().y);
    return invert_vertical ? -v : v;
}

}  // namespace engine
