/*
 * Fires a button's listeners if it can be clicked, directly or through a search by object name.
 */
#include "platform/ui/button.h"

namespace engine::ui {

bool button::click() {
    if (!can_click()) return false;
    on_click.invoke();
    return true;
}

bool click_by_name(world& w, std::string_view name) {
    button* target = nullptr;
    w.visit(false, [&](const object& o) {
        if (o.name() != name) return false;
        for (auto* b : o.get_components<button>())
            if (b->can_click()) {
                target = b;
                return true;
            }
        return false;
    });
    if (!target) {
        logf("click: no active button named '", name, "'");
        return false;
    }
    // Clicked after the visit has ended, so listeners do not run in the middle of the walk.
    return target->click();
}

}  // namespace engine::ui
