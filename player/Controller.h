#pragma once
// The base of the character's movement controllers. It raises `OnJump`, `OnLand` and
// `OnCheckPoint`, each with the character's world-space momentum, to which the animation and
// audio components listen, and answers the three questions they ask every frame.

#include "platform/core/event.h"
#include "platform/core/world.h"

/// A multicast callback taking one 3-vector.
using VectorEvent = engine::event<engine::vec3>;

class Controller : public engine::component {
public:
    VectorEvent OnJump;
    VectorEvent OnLand;
    VectorEvent OnCheckPoint;

    /// The velocity handed to the body at the last physics step, world space.
    virtual engine::vec3 GetVelocity() const = 0;
    /// The input-driven part of that velocity.
    virtual engine::vec3 GetMovementVelocity() const = 0;
    /// Standing on ground (sliding counts).
    virtual bool IsGrounded() const = 0;
};
