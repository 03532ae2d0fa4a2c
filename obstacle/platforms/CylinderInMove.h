#pragma once
// A lift that rides between its start position and `YMovementDistance` above it (below when
// negative) at 5 units per second, every physics step, and carries the player standing in its
// trigger volume. An end counts as reached when every coordinate rounds to the same hundredth.
// While a collider tagged "Player" rides, the camera smoothing on "CameraRoot" is off. The rider
// follows the lift's step by at most 1 unit per physics step. Missing smoothing or body skip
// their steps (without its own body the lift moves its transform).

#include "platform/core/world.h"
#include "platform/kit/camera_position_smoother.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"

class CylinderInMove : public engine::component, public engine::contact_listener {
public:
    /// Units; the height of the travel.
    float YMovementDistance = 0;
    engine::vec3 initPosition{0};
    engine::vec3 targetPosition{0};
    engine::vec3 toPosition{0};
    engine::handle<engine::rigid_body> _rigidbody;
    /// The rider's body; empty when nobody rides (or the rider is gone).
    engine::handle<engine::rigid_body> PlayerRigidbody;
    engine::handle<engine::camera_position_smoother> smoothPosition;

    void start() override;
    void fixed_update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

private:
    void SetSmoothing(bool on);
};
