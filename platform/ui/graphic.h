#pragma once
// Something a canvas draws (an image or a text label), and what pointer hits land on.
// A graphic is drawn while it is enabled on an active object under an enabled canvas; with
// `raycast_target` it also catches pointer presses over its rectangle (see event_system.h).

#include "platform/core/world.h"

namespace engine::ui {

class selectable;

class graphic : public component {
public:
    /// Linear RGBA, 0..1; multiplied by the vertex colours of the sprite or the font coverage.
    vec4 color{1};
    bool raycast_target = true;

    /// `color` times the tint of the widget that drives this graphic (the pressed look of a
    /// button); canvas-group opacity is applied on top of this when drawing.
    vec4 drawn_color() const;

private:
    friend class selectable;
    handle<selectable> tint_source_;
};

}  // namespace engine::ui
