/*
 * Moves a walking character from a state machine and a stored momentum. update runs per frame and
 * latches jump key edges; fixed_update consumes them in a fixed order: probe the ground, choose
 * the state, update the momentum, start a jump, then send the velocity to the mover. While
 * Grounded, walking velocity is added on top of the momentum; in the other states input works
 * through the momentum itself, so leaving the ground has to fold the walking velocity into it.
 */
#include "player/AdvancedWalkerController.h"

#include "platform/kit/ceiling_detector.h"
#include "platform/kit/character_input.h"
#include "platform/kit/floating_joystick.h"
#include "platform/kit/input_action_relay.h"
#include "platform/kit/mover.h"
#include "platform/render/particle_system.h"
#include "player/Player.h"

namespace {
constexpr const char* kGlassBridgeScene = "GlassesPlatforms";
constexpr float kDustStopDelay = 0.1f;

// Compares the squared length, so the limit of 1e-10 stands for a length of 1e-5.
bool NonZero(engine::vec3 v) { return glm::dot(v, v) >= 1e-10f; }
}  // namespace

void AdvancedWalkerController::awake() {
    mover = object().get_component<engine::mover>();
    characterInput = object().get_component<engine::character_input>();
    ceilingDetector = object().get_component<engine::ceiling_detector>();
    if (!characterInput) engine::logf("No character input script has been attached to this gameobject (", object().path(), ")");
    Setup();
    sceneName = world().active_scene_name();
}

void AdvancedWalkerController::update() {
    const bool pressed = IsJumpKeyPressed();
    // Edges are only set here and stay set until fixed_update clears them, so a press shorter than
    // the gap between two physics steps still counts.
    if (pressed && !jumpKeyIsPressed) jumpKeyWasPressed = true;
    if (!pressed && jumpKeyIsPressed) jumpKeyWasLetGo = true;
    // Released keys never hold the lock, even when the release came before any frame had seen
    // the key down again after its jump started.
    if (!pressed) jumpInputIsLocked = false;
    jumpKeyIsPressed = pressed;

    _stopTimer += time().delta_time();
    if (IsGrounded()) jumpAmount = 0;
}

void AdvancedWalkerController::late_update() {
    if (haveMoveMobile) return;
    const engine::floating_joystick* stick = MyDynamicJoystickMover.get();
    if (!stick || (stick->horizontal() == 0 && stick->vertical() == 0)) return;
    haveMoveMobile = true;
    if (engine::object* tip = TooltipMover.get()) tip->set_active(false);
}

void AdvancedWalkerController::fixed_update() {
    if (IgnoreMovement) return;
    engine::mover* m = mover.get();
    if (!m) {
        if (!warnedNoMover_) engine::logf("AdvancedWalkerController on '", object().path(), "': no mover; not moving");
        warnedNoMover_ = true;
        return;
    }
    // The probe has to come first, since the state choice reads the mover's ground contact and
    // normal.
    m->check_for_ground();
    currentControllerState = DetermineControllerState();
    HandleMomentum();
    HandleJumping();

    const engine::vec3 v =
        currentControllerState == ControllerState::Grounded ? CalculateMovementVelocity() : engine::vec3{0};
    const engine::vec3 velocity = v + GetMomentum();
    // Asked after HandleJumping, so a step that starts a jump already passes false.
    m->set_extend_sensor_range(IsGrounded());
    m->set_velocity(velocity);
    UpdateDust(velocity);

    savedVelocity = velocity;
    // Saved in every state, airborne ones too. The next step's OnGroundContactLost reads it as the
    // walking velocity to carry over.
    savedMovementVelocity = CalculateMovementVelocity();
    jumpKeyWasLetGo = false;
    jumpKeyWasPressed = false;
    if (engine::ceiling_detector* c = ceilingDetector.get()) c->reset_flags();
}

void AdvancedWalkerController::UpdateDust(engine::vec3 velocity) {
    engine::particle_system* dust = StepSpheresEffect.get();
    if (NonZero(velocity) && dust && IsGrounded()) {
        _stopTimer = 0;
        dust->play();
    } else if (dust && _stopTimer > kDustStopDelay) {
        dust->stop();
    }
}

engine::vec3 AdvancedWalkerController::Up() const {
    const engine::vec3 up = engine::normalized(transform().up());
    return up == engine::vec3{0} ? engine::vec3_up : up;
}

engine::vec3 AdvancedWalkerController::ToWorld(engine::vec3 v) const {
    if (!useLocalMomentum) return v;
    // With w = 0 the matrix translation has no effect, as momentum is a direction and not a point.
    return engine::vec3(transform().local_to_world() * engine::vec4(v, 0));
}

engine::vec3 AdvancedWalkerController::FromWorld(engine::vec3 v) const {
    if (!useLocalMomentum) return v;
    return engine::vec3(transform().world_to_local() * engine::vec4(v, 0));
}

engine::vec3 AdvancedWalkerController::GetMomentum() const { return ToWorld(momentum); }
void AdvancedWalkerController::AddMomentum(engine::vec3 v) { momentum = FromWorld(GetMomentum() + v); }
void AdvancedWalkerController::SetMomentum(engine::vec3 v) { momentum = FromWorld(v); }

// Acts like a key press. The next update overwrites jumpKeyIsPressed with the real key state, but
// jumpKeyWasPressed survives until a physics step reads it.
void AdvancedWalkerController::SetJumpIsActive() {
    jumpKeyWasPressed = true;
    jumpKeyIsPressed = true;
}

void AdvancedWalkerController::OnCheckPointStart() {
    const engine::vec3 m = GetMomentum() + Up() * jumpSpeed;
    OnCheckPoint.invoke(m);
    momentum = FromWorld(m);
}

bool AdvancedWalkerController::IsJumpKeyPressed() {
    const engine::character_input* in = characterInput.get();
    return in && in->is_jump_key_pressed();
}

engine::vec3 AdvancedWalkerController::CalculateMovementDirection() {
    const engine::character_input* in = characterInput.get();
    if (!in) return engine::vec3{0};
    float h = 0, f = 0;
    if (Player::_isMobile) {
        if (const engine::floating_joystick* stick = MyDynamicJoystickMover.get()) {
            h = stick->horizontal();
            f = stick->vertical();
        }
    } else {
        h = in->horizontal_movement_input();
        f = in->vertical_movement_input();
    }
    if (const engine::input_action_relay* relay = MoveInputs.get()) {
        h += relay->move().x;
        f += relay->move().y;
    }
    engine::vec3 direction;
    if (const engine::object* cam = cameraTransform.get()) {
        const engine::vec3 up = Up();
        const engine::transform& t = cam->transform();
        // Flattening the camera axes and normalising them again keeps a tilted camera from slowing
        // the walk or pointing it into the ground.
        direction = engine::normalized(engine::project_on_plane(t.right(), up)) * h +
                    engine::normalized(engine::project_on_plane(t.forward(), up)) * f;
    } else {
        direction = transform().right() * h + transform().forward() * f;
    }
    // Only longer vectors are shortened: a diagonal (1, 1) of length 1.41 becomes 1, while a
    // half-tilted stick keeps half speed.
    if (engine::magnitude(direction) > 1) direction = engine::normalized(direction);
    return direction;
}

engine::vec3 AdvancedWalkerController::CalculateMovementVelocity() {
    return CalculateMovementDirection() * movementSpeed * speedMultipler;
}

bool AdvancedWalkerController::IsRising() const {
    const engine::vec3 up = Up();
    const engine::vec3 vertical = engine::project(GetMomentum(), up);
    return engine::magnitude(vertical) > 0.001f && engine::dot(vertical, up) > 0;
}

bool AdvancedWalkerController::IsOnTooSteepSlope() const {
    const engine::mover* m = mover.get();
    return m && m->is_grounded() && engine::angle(m->ground_normal(), Up()) > slopeLimit;
}

bool AdvancedWalkerController::HitCeiling() const {
    const engine::ceiling_detector* c = ceilingDetector.get();
    return c && c->hit_ceiling();
}

// Picks the state for this step and raises the contact callbacks on the way. It uses `mover`
// unchecked, so the caller must have made sure there is one.
ControllerState AdvancedWalkerController::DetermineControllerState() {
    const bool rising = IsRising();
    const bool grounded = mover->is_grounded();
    const bool sliding = IsOnTooSteepSlope();
    using S = ControllerState;
    switch (currentControllerState) {
        case S::Grounded:
        case S::Sliding: {
            const bool wasGrounded = currentControllerState == S::Grounded;
            // Upward momentum ends ground contact even while the probe still finds ground.
            if (rising || !grounded) {
                OnGroundContactLost();
                return rising ? S::Rising : S::Falling;
            }
            if (wasGrounded && sliding) {
                OnGroundContactLost();
                return S::Sliding;
            }
            if (!wasGrounded && !sliding) {
                OnGroundContactRegained();
                return S::Grounded;
            }
            return currentControllerState;
        }
        case S::Falling:
        case S::Rising:
            if (currentControllerState == S::Falling && rising) return S::Rising;
            if (currentControllerState == S::Falling || !rising) {
                if (grounded && !sliding) {
                    OnGroundContactRegained();
                    return S::Grounded;
                }
                // Landing on a too steep slope starts sliding without raising OnLand; that event
                // follows if the slide later turns into Grounded.
                if (grounded) return S::Sliding;
                return S::Falling;
            }
            if (HitCeiling()) {
                OnCeilingContact();
                return S::Falling;
            }
            return S::Rising;
        case S::Jumping:
            // Jumping holds the rise at jumpSpeed, so its end sets the jump height. It ends after
            // jumpDuration or on release of the key, and from Rising on gravity slows the climb.
            if (time().time() - currentJumpStartTime > jumpDuration) return S::Rising;
            if (jumpKeyWasLetGo) return S::Rising;
            if (HitCeiling()) {
                OnCeilingContact();
                return S::Falling;
            }
            return S::Jumping;
    }
    return S::Falling;
}

// Folds the last walking velocity into the momentum without counting speed twice. With walking
// speed 7, momentum of 3 in the same direction is raised to 7, 9 stays 9, and 3 in the opposite
// direction gets the full 7 added, leaving 4 along the input.
void AdvancedWalkerController::OnGroundContactLost() {
    const engine::vec3 mv = savedMovementVelocity;
    engine::vec3 m = GetMomentum();
    if (m != engine::vec3{0}) {
        const engine::vec3 mvDir = engine::normalized(mv);
        const engine::vec3 p = engine::project(m, mvDir);
        const float d = engine::dot(engine::normalized(p), mvDir);
        if (glm::dot(p, p) >= glm::dot(mv, mv) && d > 0) {
            // Already moving at least as fast along the input: nothing to add.
        } else if (d > 0) {
            m += mv - p;
        } else {
            m += mv;
        }
    } else {
        m += mv;
    }
    momentum = FromWorld(m);
}

void AdvancedWalkerController::OnGroundContactRegained() { OnLand.invoke(GetMomentum()); }

// Drops only the vertical part, so the character keeps its sideways speed under the ceiling.
void AdvancedWalkerController::OnCeilingContact() {
    const engine::vec3 m = GetMomentum();
    momentum = FromWorld(m - engine::project(m, Up()));
}

void AdvancedWalkerController::HandleMomentum() {
    const engine::vec3 up = Up();
    const float dt = time().fixed_delta_time();
    engine::vec3 m = GetMomentum();
    engine::vec3 vertical = engine::project(m, up);
    engine::vec3 horizontal = m - vertical;

    vertical -= up * gravity * dt;
    // While Grounded, downward momentum is cleared each step; otherwise gravity would pile up and
    // be released on walking off a ledge.
    if (currentControllerState == ControllerState::Grounded && engine::dot(vertical, up) < 0) vertical = engine::vec3{0};

    if (!IsGrounded()) {
        engine::vec3 mv = CalculateMovementVelocity();
        if (engine::magnitude(horizontal) > movementSpeed) {
            const engine::vec3 along = engine::normalized(horizontal);
            // Above movementSpeed, input may steer or brake but not add speed along the current
            // motion, and it acts at a quarter of the rate. Speed gained elsewhere is thus not cut
            // to the walking limit at once.
            if (engine::dot(mv, along) > 0) mv -= engine::project(mv, along);
            horizontal += mv * dt * airControlRate * 0.25f;
        } else {
            horizontal += mv * dt * airControlRate;
            if (engine::magnitude(horizontal) > movementSpeed) horizontal = engine::normalized(horizontal) * movementSpeed;
        }
    }

    const engine::vec3 groundNormal = mover ? mover->ground_normal() : up;
    if (currentControllerState == ControllerState::Sliding) {
        // The ground normal flattened onto the horizontal plane points downhill. Removing the
        // input along it leaves only steering across the slope, so the player can neither climb
        // nor hurry the slide.
        const engine::vec3 slide = engine::normalized(engine::project_on_plane(groundNormal, up));
        const engine::vec3 mv = CalculateMovementVelocity();
        horizontal += (mv - engine::project(mv, slide)) * dt;
    }

    const float friction = currentControllerState == ControllerState::Grounded ? groundFriction : airFriction;
    // Friction takes off a fixed amount of speed and stops at zero: at 100 with a 0.02 s step, a
    // horizontal speed of 5 drops to 3, then 1, then 0.
    horizontal = engine::move_towards(horizontal, engine::vec3{0}, friction * dt);

    m = vertical + horizontal;

    if (currentControllerState == ControllerState::Sliding) {
        // Keeps the slide on the surface: the part into or out of the slope goes first, then any
        // remaining climb, and only then is the downhill pull added.
        m = engine::project_on_plane(m, groundNormal);
        if (engine::dot(m, up) > 0) m -= engine::project(m, up);
        m += engine::normalized(engine::project_on_plane(-up, groundNormal)) * slideGravity * dt;
    }
    // Replaces the vertical part, so the gravity applied above has no effect while Jumping.
    if (currentControllerState == ControllerState::Jumping) m = m - engine::project(m, up) + up * jumpSpeed;

    momentum = FromWorld(m);
}

void AdvancedWalkerController::HandleJumping() {
    const bool wantsJump = jumpKeyIsPressed || jumpKeyWasPressed;
    // jumpAmount counts the jumps started since update last saw ground. Normally 0 and 1 pass and
    // 2 is refused; in the kGlassBridgeScene scene only 0 passes, unless PlayerIsSecurity is set.
    const bool jumpsLeft =
        jumpAmount <= 1 && (Player::PlayerIsSecurity || sceneName != kGlassBridgeScene || jumpAmount <= 0);
    if (!wantsJump || jumpInputIsLocked || !jumpsLeft) return;

    // Must run before the state becomes Jumping: from then on fixed_update no longer adds the
    // walking velocity, and a running jump would lose its forward speed.
    OnGroundContactLost();
    const engine::vec3 m = GetMomentum() + Up() * jumpSpeed;
    currentJumpStartTime = time().time();
    jumpInputIsLocked = true;
    OnJump.invoke(m);
    // Stored after the event, so momentum set by an OnJump listener is overwritten by the value it
    // was given.
    momentum = FromWorld(m);
    // Clearing both flags uses up the press. A key still held sets jumpKeyIsPressed again on the
    // next frame, and the lock then keeps it from starting another jump.
    jumpKeyWasPressed = false;
    jumpKeyIsPressed = false;
    jumpAmount += 1;
    currentControllerState = ControllerState::Jumping;
}
