#pragma once
// The player's walker: every physics step it probes the ground through the kit's mover, runs a
// five-state controller (grounded, sliding, falling, rising, jumping), keeps a momentum with
// gravity, friction, air control and slope sliding, and hands the resulting velocity to the
// mover. Movement input comes from the character input reader on the object (on a touch device
// from the on-screen stick instead), plus the input-action relay's move value, turned by the
// camera's orientation when `cameraTransform` is set. Two jumps are allowed between ground
// contacts; a contestant on "GlassesPlatforms" gets one.
//
// Expects on its object: the kit's mover (without one the physics step does nothing and logs
// once), a character input reader (without one there is no input; logged), and optionally a
// ceiling detector. `IgnoreMovement` suspends the whole physics step; switching the component
// off stops all its updates and keeps its state and momentum.
//
// The jump lock set at a jump start is released whenever a frame sees the jump key up, so a tap
// that is over before the first frame after its jump does not cost the next jump.

#include <string>

#include "player/Controller.h"

namespace engine {
class ceiling_detector;
class character_input;
class floating_joystick;
class input_action_relay;
class mover;
class particle_system;
}  // namespace engine

enum class ControllerState { Grounded = 0, Sliding = 1, Falling = 2, Rising = 3, Jumping = 4 };

class AdvancedWalkerController : public Controller {
public:
    engine::handle<engine::input_action_relay> MoveInputs;
    engine::handle<engine::particle_system> StepSpheresEffect;
    engine::handle<engine::mover> mover;
    engine::handle<engine::character_input> characterInput;
    engine::handle<engine::ceiling_detector> ceilingDetector;

    bool jumpInputIsLocked = false;
    bool jumpKeyWasPressed = false;
    bool jumpKeyWasLetGo = false;
    bool jumpKeyIsPressed = false;

    float movementSpeed = 7;
    float speedMultipler = 1;
    float airControlRate = 2;
    float jumpSpeed = 10;
    float jumpDuration = 0.2f;
    float currentJumpStartTime = 0;
    float airFriction = 0.5f;
    float groundFriction = 100;
    /// In the object's local frame with `useLocalMomentum`, else world space.
    engine::vec3 momentum{0};
    engine::vec3 savedVelocity{0};
    engine::vec3 savedMovementVelocity{0};
    int jumpAmount = 0;
    float gravity = 30;
    float slideGravity = 5;
    float slopeLimit = 80;
    bool haveMoveMobile = false;
    bool useLocalMomentum = false;
    engine::handle<engine::floating_joystick> MyDynamicJoystickMover;
    engine::handle<engine::object> TooltipMover;
    std::string sceneName;
    ControllerState currentControllerState = ControllerState::Falling;
    /// The camera whose orientation turns the input; may be empty.
    engine::handle<engine::object> cameraTransform;
    float _stopTimer = 0;
    bool IgnoreMovement = false;

    engine::vec3 GetVelocity() const override { return savedVelocity; }
    engine::vec3 GetMovementVelocity() const override { return savedMovementVelocity; }
    bool IsGrounded() const override {
        return currentControllerState == ControllerState::Grounded || currentControllerState == ControllerState::Sliding;
    }

    virtual void Setup() {}
    virtual engine::vec3 CalculateMovementDirection();
    virtual engine::vec3 CalculateMovementVelocity();
    virtual bool IsJumpKeyPressed();

    bool IsSliding() const { return currentControllerState == ControllerState::Sliding; }
    /// `momentum` in world space.
    engine::vec3 GetMomentum() const;
    /// World-space momentum; the stored frame is kept.
    void AddMomentum(engine::vec3 v);
    void SetMomentum(engine::vec3 v);

    /// The on-screen jump button.
    void SetJumpIsActive();
    /// The checkpoint bounce: up by `jumpSpeed` without using a jump; raises `OnCheckPoint`.
    void OnCheckPointStart();

    void awake() override;
    void update() override;
    void late_update() override;
    void fixed_update() override;

private:
    engine::vec3 Up() const;
    engine::vec3 ToWorld(engine::vec3 v) const;
    engine::vec3 FromWorld(engine::vec3 v) const;
    ControllerState DetermineControllerState();
    bool IsRising() const;
    bool IsOnTooSteepSlope() const;
    bool HitCeiling() const;
    void HandleMomentum();
    void HandleJumping();
    void OnGroundContactLost();
    void OnGroundContactRegained();
    void OnCeilingContact();
    void UpdateDust(engine::vec3 velocity);

    bool warnedNoMover_ = false;
};
