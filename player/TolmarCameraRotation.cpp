#include "player/TolmarCameraRotation.h"

namespace {
constexpr float kPixelsPerUnit = 50;
constexpr float kHoldClear = 0.1f;

bool NonZero(engine::vec2 v) { return glm::dot(v, v) >= 1e-10f; }
}  // namespace

bool TolmarCameraRotation::handles(engine::ui::pointer_event_kind k) const {
    using K = engine::ui::pointer_event_kind;
    return k == K::down || k == K::drag || k == K::up;
}

void TolmarCameraRotation::on_pointer_down(const engine::ui::pointer_event& e) {
    prevPos = e.position;
    on_drag(e);
}

void TolmarCameraRotation::on_drag(const engine::ui::pointer_event& e) {
    delta = (e.position - prevPos) / kPixelsPerUnit;
    prevPos = e.position;
}

void TolmarCameraRotation::on_pointer_up(const engine::ui::pointer_event&) { delta = engine::vec2{0}; }

void TolmarCameraRotation::late_update() {
    _timer += time().delta_time();
    if (!wasFirstTouch && NonZero(delta)) {
        if (engine::object* tip = RotationTooltip.get()) tip->set_active(false);
        wasFirstTouch = true;
    }
    if (NonZero(delta) && _timer > kHoldClear) {
        delta = engine::vec2{0};
        _timer = 0;
    }
}
