/*
 * Divides the stick's screen positions by the canvas scale, so 300 pixels at scale 2 become 150
 * units.
 */
#include "player/JoystickView.h"

#include <cmath>

#include "platform/kit/floating_joystick.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void JoystickView::late_update() {
    const engine::floating_joystick* stick = Stick.get();
    const engine::ui::canvas* canvas = engine::ui::canvas::of(object());
    if (!stick || !canvas) return;
    const float scale = canvas->scale_factor();
    // A zero, negative, NaN or infinite scale leaves the rectangles where they were.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    if (auto* b = Background.get()) b->anchored_position = stick->background_position() / scale;
    if (auto* h = Handle.get()) h->anchored_position = stick->handle_position() / scale;
}
