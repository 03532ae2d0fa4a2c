/*
 * Remembers the id of the latest pointer to press and takes drag deltas from that one, so a finger
 * that slides in from elsewhere leaves `TouchDist` alone.
 */
#include "player/FixedTouchField.h"

bool FixedTouchField::handles(engine::ui::pointer_event_kind k) const {
    using K = engine::ui::pointer_event_kind;
    return k == K::down || k == K::drag || k == K::up;
}

void FixedTouchField::on_pointer_down(const engine::ui::pointer_event& e) {
    Pressed = true;
    PointerId = e.pointer_id;
}

void FixedTouchField::on_drag(const engine::ui::pointer_event& e) {
    if (Pressed && e.pointer_id == PointerId) TouchDist = e.delta;
}

void FixedTouchField::on_pointer_up(const engine::ui::pointer_event&) {
    Pressed = false;
    TouchDist = engine::vec2{0};
}
