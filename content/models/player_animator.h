#pragma once
// The player character's animator: the humanoid clips under a state machine driven by the
// parameters the movement and player components feed it. Parameter, state and clip names are
// tables, so a variant (a bot, a meme form) can rename them without new code.
//
// The graph: Idle, Walk and Run by horizontal speed; Jump when leaving the ground going up,
// Fall when dropping; Land on the hard-landing trigger, or straight back to Idle on touching
// down softly; Die from any state; Shoot, ShootAim (held until "idle"), Attack, Hit (the bat's
// knock), Climb and Dance from the standing and moving states, each back to Idle at its end;
// the two station poses (crouched at the stone slider, holding an envelope) from the standing
// and moving states, held until "idle".

#include <array>
#include <string>

#include "content/models/humanoid_clips.h"
#include "platform/anim/animator.h"

namespace content::models {

struct player_animator_names {
    // Triggers.
    std::string shoot = "shoot";
    std::string aim = "pkm";
    std::string idle = "idle";
    std::string die = "DiePlayer";
    std::string land = "OnLand";
    std::string knock = "DropTrigger";
    std::string climb = "UpLift";
    std::string attack = "attack";
    std::string dance = "dance";
    std::string stone_pose = "idleStone";
    std::string envelope_pose = "idleEnvelope";
    // Floats.
    std::string horizontal_speed = "HorizontalSpeed";
    std::string vertical_speed = "VerticalSpeed";
    std::string forward_speed = "ForwardSpeed";
    std::string strafe_speed = "StrafeSpeed";
    std::string foot_step = "FootStep";
    // Bools.
    std::string grounded = "IsGrounded";
    std::string strafing = "IsStrafing";

    /// State names, one per motion (the clip names live in humanoid_clip_names).
    std::array<std::string, humanoid_motion_count> state{"Idle", "Walk",  "Run",      "Jump",  "Fall",
                                                         "Land", "Die",   "Climb",    "Shoot", "ShootAim",
                                                         "Dance", "Attack", "Hit"};
    const std::string& operator[](humanoid_motion m) const { return state[static_cast<std::size_t>(m)]; }
    /// The held station poses' states (their clips carry the trigger names).
    std::string stone_state = "IdleStone";
    std::string envelope_state = "IdleEnvelope";
};

struct player_animator_tuning {
    /// Horizontal speed (units/s) above which the figure walks, and above which it runs.
    float walk_speed = 0.1f;
    float run_speed = 4.0f;
    /// Vertical speed above which leaving the ground is a jump, and below which it is a fall.
    float jump_speed = 0.5f;
    float fall_speed = -2.0f;
};

/// The player's state machine over `clips` (all thirteen motions).
engine::controller_ptr make_player_controller(const humanoid_clip_set& clips, const player_animator_names& names = {},
                                              const player_animator_tuning& tuning = {});

/// The default player controller with the default clips, built once and shared.
const engine::controller_ptr& player_controller();

/// Adds the player's animator (with the default controller) and an animation_events table to
/// the rig root, and returns the animator.
engine::animator& add_player_animator(engine::object& rig_root);
/// An animator running `controller` on a rig's root, with the event table its clips call into.
engine::animator& add_rig_animator(engine::object& rig_root, const engine::controller_ptr& controller);

}  // namespace content::models
