/*
 * Turns the pivot and the optional second object by one accumulated angle and swings the riders
 * around in the same physics step. The trigger callbacks maintain ListRigibBody, which that step
 * walks, skipping entries whose object is gone.
 */
#include "obstacle/platforms/RotationAndPositionObj.h"

#include <algorithm>

#include "platform/physics/collider.h"

void RotationAndPositionObj::start() {
    if (!pivotPoint) pivotPoint = object();
}

void RotationAndPositionObj::fixed_update() {
    currentEulerAngles += RotationDirection * time().delta_time() * RotateSpeed;
    if (engine::object* pivot = pivotPoint.get()) pivot->transform().set_local_euler_angles(currentEulerAngles);
    // The offset is added only to the value written; stored in currentEulerAngles, it would pile
    // up step after step.
    if (engine::object* extra = AdditionalObjectToRotate.get())
        extra->transform().set_local_euler_angles(currentEulerAngles + AdditionalObjectPreparedRotate);
    RotateRigidbody();
}

void RotationAndPositionObj::RotateRigidbody() {
    const engine::vec3 centre = transform().position();
    // At 90 degrees per second and a 0.02 s step this is 1.8 degrees.
    const float degrees = RotateSpeed * time().delta_time();
    for (const auto& rider : ListRigibBody)
        if (engine::object* o = rider.get()) o->transform().rotate_around(centre, engine::vec3_up, degrees);
}

void RotationAndPositionObj::on_trigger_enter(engine::collider& other) {
    engine::object& o = other.object();
    if (o.compare_tag("Player") && o.name() != "PlayerTrigger") ListRigibBody.emplace_back(o);
}

void RotationAndPositionObj::on_trigger_exit(engine::collider& other) {
    const engine::object* o = &other.object();
    // Erases just the first match, so an object listed twice needs two exits; one that was never
    // listed changes nothing.
    auto it = std::find_if(ListRigibBody.begin(), ListRigibBody.end(), [o](const auto& h) { return h.get() == o; });
    if (it != ListRigibBody.end()) ListRigibBody.erase(it);
}
