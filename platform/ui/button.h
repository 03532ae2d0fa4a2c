#pragma once
// A clickable button. Click listeners are added at run time; a listener added with an owner is
// dropped once the owner is destroyed. A click on a button that is not interactable, disabled
// or switched off does nothing.

#include <string_view>

#include "platform/core/event.h"
#include "platform/core/world.h"

namespace engine::ui {

class button : public component {
public:
    event<> on_click;
    bool interactable = true;

    /// Fires the listeners when the button can be clicked; returns whether it fired.
    bool click();
    bool can_click() const { return interactable && is_active_and_enabled(); }
};

/// Clicks the first active button on an object named `name` (the automation script's "click").
/// With no such button it logs a line and returns false.
bool click_by_name(world& w, std::string_view name);

}  // namespace engine::ui
