/*
 * Accumulates the angles in a field and writes them whole, which replaces the local rotation the
 * pivot had in the scene.
 */
#include "obstacle/platforms/RotationObj.h"

void RotationObj::start() {
    if (!pivotPoint) pivotPoint = object();
}

void RotationObj::fixed_update() {
    currentEulerAngles += RotationDirection * time().delta_time() * RotateSpeed;
    if (engine::object* pivot = pivotPoint.get()) pivot->transform().set_local_euler_angles(currentEulerAngles);
}
