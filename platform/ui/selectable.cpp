/*
 * Works out interactability and tint on request from the widget, its active state and the canvas
 * groups above it; only the press and the target graphic are stored.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace engine::ui {

bool selectable::is_interactable() const {
    if (!interactable || !is_active_and_enabled()) return false;
    for (const engine::object* o = &object(); o; o = o->parent())
        for (const canvas_group* g : o->get_components<canvas_group>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

graphic* selectable::target_graphic() const {
    if (graphic* g = target_.get()) return g;
    return object().get_component<graphic>();
}

void selectable::set_target_graphic(graphic* g) {
    // The old graphic may have been claimed by another widget since, so its link is cleared only
    // if it still points here.
    if (graphic* old = target_.get(); old && old->tint_source_.get() == this) old->tint_source_.reset();
    target_ = g;
    if (g) g->tint_source_ = this;
}

vec4 selectable::current_tint() const {
    if (!is_active_and_enabled()) return vec4{1};
    // Tested before the press, so a widget disabled while held shows the disabled tint.
    if (!is_interactable()) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

void selectable::on_pointer_down(const pointer_event&) { pressed_ = is_interactable(); }

void selectable::on_pointer_up(const pointer_event&) { pressed_ = false; }

}  // namespace engine::ui
