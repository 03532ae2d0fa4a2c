#pragma once
// Joystick character input: the axes of a floating_joystick and a jump flag that an on-screen
// button sets. Without a joystick the axes read 0.

#include "platform/kit/character_input.h"
#include "platform/kit/floating_joystick.h"

namespace engine {

class joystick_character_input : public character_input {
public:
    /// The stick to read. When empty, the first floating_joystick of the world (inactive objects
    /// included) is taken at the first read that finds one.
    handle<floating_joystick> joystick;

    /// Held state of the on-screen jump button.
    void set_jump_pressed(bool pressed) { jump_pressed_ = pressed; }

    float horizontal_movement_input() const override;
    float vertical_movement_input() const override;
    bool is_jump_key_pressed() const override { return jump_pressed_; }

private:
    floating_joystick* stick() const;
    mutable handle<floating_joystick> found_;  // the stick the search found
    bool jump_pressed_ = false;
};

}  // namespace engine
