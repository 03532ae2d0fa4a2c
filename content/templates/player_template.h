#pragma once
// The player object every level uses, in two variants, and the hit effect of the guard's shot.
//
// `w.instantiate(player_template)` (the contestant) or `player_security_template` (the guard)
// gives the object named and tagged "Player": its capsule body with the mover, ceiling detector,
// keyboard reader, input-action relay, walker, animation, audio and `Player` components and the
// marker `PlayerBasic` or `PlayerSecurity`. Its children:
//   "ModelRoot"/"Model"/"character2"  the humanoid figure with its animator (it turns to face the
//                                     way the character moves); the guard's holds a gun with the
//                                     muzzle flash
//   "DieDetails"                      the figure lying down, shown by the hazard death pose
//   "CameraRoot"                      the smoothed camera rig: "CameraControls" (tag
//                                     "CameraControls", the camera controller) with "Camera"
//   "UpLiftProbe"                     the ledge climb's probe, facing the way the model faces
//   "Shadow"                          the blob shadow decal and its controller
//   "StepDust"                        the walking dust
//   "FootstepsSound"                  the footsteps' own source (the shared "StepsSound" replaces it
//                                     when the sound service exists)
//   "shootSound", "ypsSound", "succesShot"  the guard's shot, wrong-shot and success sounds
//   "PlayerControls"                  the touch layout, hidden on desktop: "LookArea" (with
//                                     "RotationTooltip"), "Joystick" (marker
//                                     `FloatingJoystickPlayer`, with "TooltipMover"), "JumpButton"
//                                     and, for the guard, "ShootButton"
//   "Crosshair"                       the guard's aiming mark
// Both variants are named "Player" (not "(Clone)"). The feet stand at the object's origin.

#include "platform/core/world.h"

namespace content {

inline constexpr const char* player_template = "Player";
inline constexpr const char* player_security_template = "PlayerSecurity";
/// A short burst of sparks that removes itself; the guard's shot places one at every hit.
inline constexpr const char* hit_effect_template = "HitEffect";

/// Registers the two player variants and the hit effect with `w`.
void register_player_templates(engine::world& w);

}  // namespace content
