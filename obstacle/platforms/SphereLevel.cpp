/*
 * Remembers the ball's starting position and restores it through a delayed call.
 */
#include "obstacle/platforms/SphereLevel.h"

#include "platform/physics/rigid_body.h"

namespace {
constexpr float kResetEvery = 8;
}

void SphereLevel::start() {
    initPos = transform().position();
    invoke(&SphereLevel::ResetPos, kResetEvery);
}

void SphereLevel::ResetPos() {
    transform().set_position(initPos);
    if (auto* body = object().get_component<engine::rigid_body>()) body->set_velocity(engine::vec3{0});
    // Each call schedules the next one; without this line the resets would end after the first.
    invoke(&SphereLevel::ResetPos, kResetEvery);
}
