#pragma once
// Turns its object about its parent's up axis toward the horizontal velocity of the nearest
// `Controller` on it or above it, at `turnSpeed` degrees per second, after the frame updates.
// Standing still keeps the last heading. Put it on the character's model root, and on anything
// that must face the same way (the ledge-climb probe).

#include "platform/core/world.h"

class Controller;

class TurnTowardVelocity : public engine::component {
public:
    float turnSpeed = 720;
    /// Speeds below this (units/s) do not turn the object.
    float minimumSpeed = 0.1f;

    void awake() override;
    void late_update() override;

private:
    engine::handle<Controller> controller_;
    float yaw_ = 0;
};
