/*
 * Turns key states into axes of -1, 0 or 1 and a jump flag, with every query going through held().
 */
#include "platform/kit/keyboard_character_input.h"

namespace engine {

bool keyboard_character_input::held(const key_pair& k) const {
    const input_state& in = input_state::of(world());
    // Testing for none first keeps an unbound slot from reaching get_key.
    return (k.primary != key_code::none && in.get_key(k.primary)) ||
           (k.alternate != key_code::none && in.get_key(k.alternate));
}

float keyboard_character_input::horizontal_movement_input() const {
    return (held(right) ? 1.0f : 0.0f) - (held(left) ? 1.0f : 0.0f);
}

float keyboard_character_input::vertical_movement_input() const {
    return (held(forward) ? 1.0f : 0.0f) - (held(back) ? 1.0f : 0.0f);
}

bool keyboard_character_input::is_jump_key_pressed() const { return held(jump); }

}  // namespace engine
