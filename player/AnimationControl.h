#pragma once
// Feeds the character's animator from the walker every frame ("VerticalSpeed",
// "HorizontalSpeed", with strafe animations also "ForwardSpeed" and "StrafeSpeed", and the bools
// "IsGrounded" and "IsStrafing") and fires "OnLand" on a hard landing. Its public `animator` is
// the one other components fire named triggers on, and replace when the player's model changes;
// the strafe split keeps using the frame of the first animator.
//
// Expects a `Controller` on its object and an animator on the object or below it; without either
// the frame step does nothing. It hears the controller's events only while switched on.

#include "platform/core/event.h"
#include "platform/core/world.h"

namespace engine {
class animator;
}
class Controller;

class AnimationControl : public engine::component {
public:
    engine::handle<Controller> controller;
    engine::handle<engine::animator> animator;
    engine::handle<engine::object> animatorTransform;
    bool useStrafeAnimations = false;
    float landVelocityThreshold = 5;
    float smoothingFactor = 40;
    engine::vec3 oldMovementVelocity{0};

    void OnLand(engine::vec3 v);
    void OnJump(engine::vec3) {}
    void OnCheckPoint(engine::vec3) {}

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    void Unsubscribe();

    engine::handle<Controller> subscribed_;
    engine::event<engine::vec3>::id landId_ = 0, jumpId_ = 0, checkPointId_ = 0;
};
