/*
 * Steps the car toward its target after the frame's updates; without a target it stays put.
 */
#include "obstacle/traffic/CarRoadLevel.h"

namespace {
constexpr float kStepPerFrame = 0.3f;
}

void CarRoadLevel::late_update() {
    const engine::object* target = targetPoint.get();
    if (!CanMove || !target) return;
    transform().set_position(engine::move_towards(transform().position(), target->transform().position(), kStepPerFrame));
}
