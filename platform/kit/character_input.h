#pragma once
// Character input readers: where a character controller takes its movement axes and jump key.
// The kit has a keyboard reader and an on-screen joystick reader; games derive their own.

#include "platform/core/world.h"

namespace engine {

class character_input : public component {
public:
    /// Sideways axis, normally in [-1, 1]; positive is right.
    virtual float horizontal_movement_input() const = 0;
    /// Forward axis, normally in [-1, 1]; positive is forward.
    virtual float vertical_movement_input() const = 0;
    /// The jump key is held now.
    virtual bool is_jump_key_pressed() const = 0;
};

}  // namespace engine
