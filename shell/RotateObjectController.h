#pragma once
// Drag-to-turn for a showcase object: while the left mouse button is held, the object turns about
// its own up axis from where it stood at the press, one full turn per screen width of drag;
// dragging right turns it the negative way. Presses over UI elements count too. With a screen
// width that is not a positive number it does not turn.

#include "platform/core/world.h"

class RotateObjectController : public engine::component {
public:
    /// The screen width in pixels, taken when it starts.
    float ScreneWidth = 0;

    void start() override;
    void update() override;

private:
    bool _pressed = false;
    float _pressX = 0;
    engine::quat _pressRotation = engine::quat_identity;
};
