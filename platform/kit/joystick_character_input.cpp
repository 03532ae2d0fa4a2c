/*
 * Finds a joystick and forwards its axes; both reads go through stick(), so an assigned handle
 * takes precedence even after a search.
 */
#include "platform/kit/joystick_character_input.h"

namespace engine {

floating_joystick* joystick_character_input::stick() const {
    if (floating_joystick* j = joystick.get()) return j;
    if (floating_joystick* j = found_.get()) return j;
    floating_joystick* j = object().get_component<floating_joystick>();
    // A failed search leaves found_ empty, so the next read searches again.
    if (!j) j = world().find_component<floating_joystick>(true);
    found_ = j;
    return j;
}

float joystick_character_input::horizontal_movement_input() const {
    const floating_joystick* j = stick();
    return j ? j->horizontal() : 0.0f;
}

float joystick_character_input::vertical_movement_input() const {
    const floating_joystick* j = stick();
    return j ? j->vertical() : 0.0f;
}

}  // namespace engine
