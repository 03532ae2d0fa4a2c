#pragma once
// An on/off toggle. `on_value_changed` fires only when the state changes, also for states set
// from code. A pointer click flips it (when interactable). The checkmark graphic, when set, is
// enabled exactly while the toggle is on.

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class toggle : public selectable {
public:
    event<bool> on_value_changed;

    bool is_on() const { return on_; }
    void set_is_on(bool on);
    void set_is_on_without_notify(bool on);
    /// Flips the state when interactable and active (a click).
    void click();

    graphic* checkmark() const { return checkmark_.get(); }
    void set_checkmark(graphic* g);

    void on_pointer_click(const pointer_event&) override { click(); }
    bool handles(pointer_event_kind k) const override {
        return k == pointer_event_kind::down || k == pointer_event_kind::up || k == pointer_event_kind::click;
    }

private:
    void show_state();
    bool on_ = true;
    handle<graphic> checkmark_;
};

}  // namespace engine::ui
