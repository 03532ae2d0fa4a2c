/*
 * Turns the object by horizontal mouse drag, always measuring from the pose and pointer position
 * saved at the press, so no error builds up from frame to frame.
 */
#include "shell/RotateObjectController.h"

#include <cmath>

#include "platform/input/input_state.h"

void RotateObjectController::start() { ScreneWidth = engine::input_state::of(world()).screen_size().x; }

void RotateObjectController::update() {
    const engine::input_state& in = engine::input_state::of(world());
    if (in.get_mouse_button_down(0)) {
        _pressed = true;
        _pressX = in.mouse_position().x;
        _pressRotation = transform().rotation();
    }
    if (!in.get_mouse_button(0)) {
        _pressed = false;
        return;
    }
    if (!_pressed || !std::isfinite(ScreneWidth) || ScreneWidth <= 0) return;
    // On a screen 1000 wide, a drag of 250 to the right gives -90 degrees.
    const float degrees = -360.0f * (in.mouse_position().x - _pressX) / ScreneWidth;
    // Multiplying on the right turns about the object's own up axis, not the world's.
    transform().set_rotation(_pressRotation * engine::angle_axis(degrees, engine::vec3_up));
}
