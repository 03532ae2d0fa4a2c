#pragma once
// Mouse camera input: this frame's mouse motion from the world's input_state, in pixels times
// mouse_input_multiplier. Moving the mouse up tilts the view up (a negative vertical input)
// unless inverted.
//
// With frame_rate_independent (the default) the value is also divided by the frame's scaled
// time, so a controller that turns by input x speed x frame time turns by the distance the mouse
// moved, whatever the frame rate or time scale; while the time scale is 0 the input is 0. Read it
// in update, not in a fixed step.

#include "platform/kit/camera_input.h"

namespace engine {

class mouse_camera_input : public camera_input {
public:
    float mouse_input_multiplier = 0.001f;
    bool invert_horizontal = false;
    bool invert_vertical = false;
    bool frame_rate_independent = true;

    float horizontal_camera_input() const override;
    float vertical_camera_input() const override;

private:
    float scaled(float pixels) const;
};

}  // namespace engine
