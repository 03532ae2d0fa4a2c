/*
 * Runs the assigned `action` on pointer down, if there is one.
 */
#include "shell/PressAction.h"

void PressAction::on_pointer_down(const engine::ui::pointer_event&) {
    if (action) action();
}
