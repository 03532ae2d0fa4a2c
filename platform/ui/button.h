#pragma once
// A clickable button. Click listeners are added at run time; a listener added with an owner is
// dropped once the owner is destroyed. A click on a button that is not interactable (see
// selectable.h: also under a canvas group that is not), disabled or switched off does nothing.
// A pointer press and release over the button clicks it; while pressed its target graphic
// shows the pressed tint. Drags pass on to handlers above it (a scroll view).

#include <string_view>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class button : public selectable {
public:
    event<> on_click;

    /// Fires the listeners when the button can be clicked; returns whether it fired.
    bool click();
    bool can_click() const { return is_interactable(); }

    void on_pointer_click(const pointer_event&) override { click(); }
    bool handles(pointer_event_kind k) const override {
        return k == pointer_event_kind::down || k == pointer_event_kind::up || k == pointer_event_kind::click;
    }
};

/// Clicks the first active button on an object named `name` (the automation script's "click").
/// With no such button it logs a line and returns false.
bool click_by_name(world& w, std::string_view name);

}  // namespace engine::ui
