/*
 * Turns movement over a UI area into `delta`, measured in units of 50 pixels. Movement arrives by
 * two routes: the UI's pointer events, and a finger that was already down, which `update` follows
 * through the raw touches. Both measure from `prevPos`, so a held finger is given up as soon as
 * the UI reports it. `late_update` clears a `delta` that would otherwise keep its last value.
 */
#include "player/TolmarCameraRotation.h"

#include "platform/input/input_state.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raycast.h"

namespace {
constexpr float kPixelsPerUnit = 50;
constexpr float kHoldClear = 0.1f;

// Compares the squared length, so a vector shorter than 0.00001 counts as zero.
bool NonZero(engine::vec2 v) { return glm::dot(v, v) >= 1e-10f; }
}  // namespace

bool TolmarCameraRotation::handles(engine::ui::pointer_event_kind k) const {
    using K = engine::ui::pointer_event_kind;
    return k == K::down || k == K::drag || k == K::up;
}

void TolmarCameraRotation::on_pointer_down(const engine::ui::pointer_event& e) {
    if (e.pointer_id == heldFinger_) heldFinger_ = kNoFinger;  // the UI has it now
    // Moved to the press point first, so that `on_drag` computes a zero `delta` and the press
    // causes no jump.
    prevPos = e.position;
    on_drag(e);
}

void TolmarCameraRotation::on_drag(const engine::ui::pointer_event& e) {
    if (e.pointer_id == heldFinger_) heldFinger_ = kNoFinger;
    delta = (e.position - prevPos) / kPixelsPerUnit;
    prevPos = e.position;
}

void TolmarCameraRotation::on_pointer_up(const engine::ui::pointer_event&) { delta = engine::vec2{0}; }

void TolmarCameraRotation::update() {
    if (takeHeld_) TakeHeldFinger();
    FollowHeldFinger();
}

void TolmarCameraRotation::TakeHeldFinger() {
    // Cleared before the search, so a search that finds no finger is not repeated in the next
    // frame.
    takeHeld_ = false;
    for (const engine::touch& t : engine::input_state::of(world()).touches()) {
        if (t.phase != engine::touch_phase::moved && t.phase != engine::touch_phase::stationary) continue;
        // Where it landed must be this area now, not a button drawn over it.
        const engine::ui::ui_hit hit = engine::ui::raycast(world(), t.start);
        if (!hit || &hit.target->object() != &object()) continue;
        heldFinger_ = t.finger_id;
        // Starts from where the finger is now, so the distance it covered before being taken over
        // is not applied.
        prevPos = t.position;
        return;
    }
}

void TolmarCameraRotation::FollowHeldFinger() {
    if (heldFinger_ == kNoFinger) return;
    for (const engine::touch& t : engine::input_state::of(world()).touches()) {
        if (t.finger_id != heldFinger_) continue;
        if (t.phase == engine::touch_phase::ended || t.phase == engine::touch_phase::canceled) break;
        // A resting finger leaves `delta` alone here, and `late_update` clears it.
        if (t.position != prevPos) {
            delta = (t.position - prevPos) / kPixelsPerUnit;
            prevPos = t.position;
        }
        return;
    }
    heldFinger_ = kNoFinger;  // lifted
    delta = engine::vec2{0};
}

void TolmarCameraRotation::late_update() {
    _timer += time().delta_time();
    if (!wasFirstTouch && NonZero(delta)) {
        if (engine::object* tip = RotationTooltip.get()) tip->set_active(false);
        wasFirstTouch = true;
    }
    // `_timer` runs from the last clear, not from the start of the movement. During a steady drag
    // `delta` is cleared about every 0.1 s, but after a longer pause the first movement is cleared
    // in the same frame, so it has to be read before this step.
    if (NonZero(delta) && _timer > kHoldClear) {
        delta = engine::vec2{0};
        _timer = 0;
    }
}
