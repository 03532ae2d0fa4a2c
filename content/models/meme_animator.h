#pragma once
// The animator the meme characters (and the arena player's own figure) fight with. Clips: Idle
// "idle.001", Walk "walk.002", Run "run", Jump "jump.001" and Attack "attack", whose clip raises
// "PlayAttackSound", then "SetCanDamageTrue" and "SetCanDamageFalse" (the swing's damage window).
//
// Two drivers share it. Bots fire the triggers "walk", "idle", "jump" and "attack". The player's
// animation component feeds "HorizontalSpeed", "VerticalSpeed" and "IsGrounded"; the speed
// transitions need "IsGrounded", which only the player sets, so a bot's figure moves only on its
// triggers. Attack plays from standing, walking and running, and returns to Idle at its end.

#include "platform/anim/animator.h"

namespace content::models {

/// Built once and shared by every meme figure.
const engine::controller_ptr& meme_controller();
/// The player's controller (player_animator.h) with the attack clip carrying the swing's events.
const engine::controller_ptr& melee_player_controller();

/// Adds an animation_events table (unless there is one) and the meme animator to the rig root.
engine::animator& add_meme_animator(engine::object& rig_root);

}  // namespace content::models
