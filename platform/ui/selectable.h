#pragma once
// What the interactive widgets (button, toggle, slider) share: the interactable switch, the
// pressed state from the pointer, and the colour tint they put on their target graphic
// (`colors.normal`, `colors.pressed` while pressed, `colors.disabled` when not interactable).
// The target graphic is the first graphic on the widget's own object unless one is set.

#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace engine::ui {

struct color_tints {
    vec4 normal{1};
    vec4 pressed{0.78f, 0.78f, 0.78f, 1};
    vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class selectable : public component, public pointer_handler {
public:
    bool interactable = true;
    color_tints colors;

    /// `interactable`, enabled on an active object that is not being destroyed, and no enabled
    /// canvas group at or above it with `interactable` off.
    bool is_interactable() const;
    /// Held down by a pointer press that began on it.
    bool is_pressed() const { return pressed_; }

    graphic* target_graphic() const;
    /// nullptr goes back to the graphic on the widget's own object.
    void set_target_graphic(graphic* g);
    /// The tint for the current state (white while the widget is switched off).
    vec4 current_tint() const;

    void on_pointer_down(const pointer_event&) override;
    void on_pointer_up(const pointer_event&) override;
    void on_disable() override { pressed_ = false; }

private:
    handle<graphic> target_;
    bool pressed_ = false;
};

}  // namespace engine::ui
