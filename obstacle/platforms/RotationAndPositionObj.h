#pragma once
// A turning platform that carries its riders: its pivot turns as a RotationObj does (with an
// optional second object at an angle offset), and every rider in its trigger volume orbits the
// component's own position about the world's vertical axis at RotateSpeed degrees per second,
// whatever RotationDirection is. Riders are the objects of colliders tagged "Player" that are not
// named "PlayerTrigger"; any collider leaving removes its object once.

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class RotationAndPositionObj : public engine::component, public engine::contact_listener {
public:
    engine::handle<engine::object> pivotPoint;
    engine::vec3 RotationDirection{1, 0, 0};
    /// Degrees per second.
    float RotateSpeed = 90;
    engine::vec3 currentEulerAngles{0};
    std::vector<engine::handle<engine::object>> ListRigibBody;
    engine::handle<engine::object> AdditionalObjectToRotate;
    /// Degrees added to the second object's angles.
    engine::vec3 AdditionalObjectPreparedRotate{0};

    void start() override;
    void fixed_update() override;
    /// Turns the riders by this step's angle.
    void RotateRigidbody();

    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;
};
