#pragma once
// Camera input readers: where a camera controller takes its two look axes. The kit has a
// mouse reader; games derive their own (touch look pads).

#include "platform/core/world.h"

namespace engine {

class camera_input : public component {
public:
    /// Turn input for this frame; positive turns the view right.
    virtual float horizontal_camera_input() const = 0;
    /// Tilt input for this frame; positive turns the view down.
    virtual float vertical_camera_input() const = 0;
};

}  // namespace engine
