/*
 * Stores a toggle's state and matches the checkmark to it before set_is_on notifies listeners, so
 * a handler already sees the new state and the updated graphic.
 */
#include "platform/ui/toggle.h"

namespace engine::ui {

void toggle::set_is_on(bool on) {
    if (on == on_) return;
    on_ = on;
    show_state();
    on_value_changed.invoke(on_);
}

void toggle::set_is_on_without_notify(bool on) {
    on_ = on;
    show_state();
}

void toggle::click() {
    if (is_interactable()) set_is_on(!on_);
}

void toggle::set_checkmark(graphic* g) {
    checkmark_ = g;
    show_state();
}

void toggle::show_state() {
    if (graphic* g = checkmark_.get(); g && g->enabled() != on_) g->set_enabled(on_);
}

}  // namespace engine::ui
