/*
 * Takes its starting yaw from the local rotation at awake, then in each late update steps it
 * toward the heading of the controller's velocity.
 */
#include "player/TurnTowardVelocity.h"

#include <cmath>

#include "player/Controller.h"

void TurnTowardVelocity::awake() {
    controller_ = object().get_component_in_parent<Controller>(true);
    yaw_ = transform().local_euler_angles().y;
}

void TurnTowardVelocity::late_update() {
    const Controller* c = controller_.get();
    if (!c) return;
    const engine::object* parent = object().parent();
    engine::vec3 v = c->GetVelocity();
    if (parent) v = parent->transform().inverse_transform_direction(v);
    v.y = 0;
    // The negated comparison also returns on a NaN speed, which would otherwise enter yaw_ and
    // stay there.
    if (!(engine::magnitude(v) > minimumSpeed)) return;
    // The angle is measured from +z: a velocity of (1, 0, 0) gives 90 degrees.
    const float target = glm::degrees(std::atan2(v.x, v.z));
    yaw_ = engine::move_towards_angle(yaw_, target, turnSpeed * time().delta_time());
    transform().set_local_rotation(engine::euler(0, yaw_, 0));
}
