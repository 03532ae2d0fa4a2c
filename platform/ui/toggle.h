#pragma once
// An on/off toggle. `on_value_changed` fires only when the state changes, also for states set from code.

#include "platform/core/event.h"
#include "platform/core/world.h"

namespace engine::ui {

class toggle : public component {
public:
    event<bool> on_value_changed;

    bool is_on() const { return on_; }
    void set_is_on(bool on);
    void set_is_on_without_notify(bool on) { on_ = on; }
    /// Flips the state when interactable and active (a click).
    void click();
    bool interactable = true;

private:
    bool on_ = true;
};

}  // namespace engine::ui
