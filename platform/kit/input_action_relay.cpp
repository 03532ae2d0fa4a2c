/*
 * Replaces the whole vector with zero when either component is NaN or infinite, so move_ only
 * receives finite values.
 */
#include "platform/kit/input_action_relay.h"

#include <cmath>

namespace engine {

void input_action_relay::set_move(vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        logf("input_action_relay on '", object().path(), "': move value is not a number; using zero");
        value = vec2{0};
    }
    move_ = value;
}

}  // namespace engine
