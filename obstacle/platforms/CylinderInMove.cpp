/*
 * Each physics step picks the end to head for, computes the lift's next position once, and uses it
 * to move the rider and then the lift. The trigger callbacks decide who rides. start() fixes both
 * ends from the scene position, so a later change of YMovementDistance has no effect.
 */
#include "obstacle/platforms/CylinderInMove.h"

#include "platform/physics/collider.h"

namespace {
constexpr float kSpeed = 5;
constexpr float kMaxRiderStep = 1;
}  // namespace

void CylinderInMove::start() {
    engine::object* root = world().find("CameraRoot");
    smoothPosition = root ? root->get_component<engine::camera_position_smoother>() : nullptr;
    _rigidbody = object().get_component<engine::rigid_body>();
    initPosition = transform().position();
    toPosition = initPosition + engine::vec3{0, YMovementDistance, 0};
    targetPosition = toPosition;
}

void CylinderInMove::fixed_update() {
    const engine::vec3 current = transform().position();
    // Comparing formatted text absorbs small float errors: a height of 9.999 counts as 10. Between
    // the ends neither branch matches and the target stays as it was.
    const std::string at = engine::format_vec3(current);
    if (at == engine::format_vec3(initPosition))
        targetPosition = toPosition;
    else if (at == engine::format_vec3(toPosition))
        targetPosition = initPosition;

    const engine::vec3 next = engine::move_towards(current, targetPosition, kSpeed * time().delta_time());
    if (engine::rigid_body* rider = PlayerRigidbody.get()) {
        // next - current is the lift's own step, so the rider is shifted along with it: 5 x 0.02 =
        // 0.1 units at a 0.02 s step.
        const engine::vec3 from = rider->object().transform().position();
        rider->move_position(engine::move_towards(from, from + (next - current), kMaxRiderStep));
    }
    if (engine::rigid_body* body = _rigidbody.get())
        body->move_position(next);
    else
        transform().set_position(next);
}

void CylinderInMove::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    // The entering collider may sit on a child object, so the body is taken from the root.
    PlayerRigidbody = other.object().root().get_component<engine::rigid_body>();
    SetSmoothing(false);
}

void CylinderInMove::on_trigger_exit(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    PlayerRigidbody.reset();
    SetSmoothing(true);
}

void CylinderInMove::SetSmoothing(bool on) {
    if (engine::camera_position_smoother* s = smoothPosition.get()) s->set_enabled(on);
}
