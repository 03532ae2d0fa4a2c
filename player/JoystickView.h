#pragma once
// Draws the on-screen movement stick: after the frame updates it places `Background` where the
// stick's background stands and `Handle` where its handle stands (both screen pixels, turned
// into the canvas's units). Put it inside a screen-space canvas, with the two rectangles
// anchored at the canvas's bottom-left corner. A missing stick, canvas or rectangle skips it.

#include "platform/core/world.h"

namespace engine {
class floating_joystick;
namespace ui {
class rect_transform;
}
}  // namespace engine

class JoystickView : public engine::component {
public:
    engine::handle<engine::floating_joystick> Stick;
    engine::handle<engine::ui::rect_transform> Background;
    engine::handle<engine::ui::rect_transform> Handle;

    void late_update() override;
};
