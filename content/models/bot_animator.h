#pragma once
// The bots' animators: the humanoid clips under the state machines the challenge levels drive.
//
// Contestant bots (red light, glass bridge, door rooms):
//   Idle "idle.001", Walk "walk.002", Run "run", Jump "jump.001", Die "die", Hit "hit" (knocked
//   over), Swing "attack" (the bat).
//   bool "RunBot": Idle/Walk to Run while set, Run back to Idle when cleared (red light);
//   triggers "walk", "idle", "jump" (glass bridge; each is also used up by its own state, so one
//   fired while the fade into that state runs does not linger for later); "die" and "DieBot"
//   from any state to Die, which holds the lying pose; "DropTrigger" to Hit and "BatTrigger" to
//   Swing from the standing, moving and jumping states, each back to Idle at its end; Jump goes
//   on to Walk at its end.
// Guard bots: Idle "idle" and Shoot "shoot" (its clip raises "ShowShootEffect" a quarter in and
//   "ShootEnd" at the end); trigger "shoot" from Idle or from Shoot (a second shot restarts it),
//   "idle" back from Shoot. The shot holds its last pose until "idle".

#include "platform/anim/animator.h"

namespace content::models {

namespace bot_clips {
inline constexpr const char* idle = "idle.001";
inline constexpr const char* walk = "walk.002";
inline constexpr const char* jump = "jump.001";
inline constexpr const char* run = "run";
inline constexpr const char* die = "die";
}  // namespace bot_clips

/// Built once and shared by every contestant bot.
const engine::controller_ptr& contestant_bot_controller();
/// Built once and shared by every guard bot.
const engine::controller_ptr& guard_bot_controller();

/// Adds an animation_events table (unless there is one) and the animator with the controller to
/// the rig root, and returns the animator.
engine::animator& add_contestant_bot_animator(engine::object& rig_root);
engine::animator& add_guard_bot_animator(engine::object& rig_root);

}  // namespace content::models
