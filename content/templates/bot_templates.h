#pragma once
// The challenge levels' computer-controlled characters: the contestant figure every contestant
// bot wears, the red-light contestant bot and the armed guard bot.
//
// Set the scene references right after `w.instantiate(...)` returns (in a scene builder or during
// play): the bots' components take them when they start, on the next frame at the earliest. Instantiated roots are named
// "<template>(Clone)", so "RedLightBot(Clone)" and "GuardBot(Clone)" both contain "Bot", which
// the guard player's shot and the finish checks look for.

#include <string>

#include "platform/core/world.h"

class BotRandomSkin;

namespace content {

/// The red-light contestant. Root (tag "Bot"): `BotCommon`, `BotController`, a nav agent
/// (radius 0.4), a kinematic rigid body and a solid box collider (0.8 x 1.8 x 0.8 on the feet).
/// Children: the contestant figure "Model" with its animator (`BotController::BotAnimator`
/// points at it), "stepSound", "jumpSound", and the bat "Bat" (`BatController` with a 1.2 trigger
/// sphere of reach, wired to the bot). The bat's model "BatMesh" sits in the figure's right hand,
/// so that it follows the swing, and stays hidden until a pick-up is taken.
/// The scene sets the finish line:
///     engine::object* bot = w.instantiate(red_light_bot_template, at, rot);
///     bot->get_component<BotController>()->FinishObject = &finishLine;
/// A bot without a finish reference stands still. The level controller is found at start.
inline constexpr const char* red_light_bot_template = "RedLightBot";

/// The armed guard. Root: `BotSecurity` with the child "shootSound". Its model "Model" (turned
/// to face the root's backward direction, as the guard's aiming expects) is a figure in the pink
/// guard suit with a black mask and a gun in the right hand; it carries the guard animator
/// (triggers "shoot" and "idle"; the shot clip raises "ShowShootEffect" then "ShootEnd") and
/// `BotAnimations`. The muzzle flash "MuzzleFlash" sits on the gun's barrel. Nothing to set: the
/// level controller hands the guard its victims.
inline constexpr const char* guard_bot_template = "GuardBot";

/// Adds under `bot` the contestant figure "Model": the humanoid rig in the teal tracksuit with
/// white patches on the back and chest that show the bot's `BotCommon::BotNumber` once drawn; the
/// four head kinds ("DefaultHead", "ForHatHead" with its hats, "WomanHead", "ChangeColorHead"
/// under the head joint, each alternative's hair its first child) wired to a
/// `RandomBotSkinDravikGame`; a disabled `engine::outline`; and the contestant animator (see
/// content/models/bot_animator.h: bool "RunBot"; triggers "DieBot", "DropTrigger", "die",
/// "BatTrigger", "walk", "idle", "jump"; base-layer clips "idle.001", "walk.002", "jump.001",
/// "run", ...). Also adds the audio sources "stepSound" and "jumpSound" under `bot`. Returns
/// "Model" (the animator's object). Contestants wear the uniform with a random head and back item
/// of the skin groups (content/templates/skin_groups.h), drawn each time the model is switched on;
/// no body colours (see AddRandomSkinItems for bots that should).
engine::object& AddContestantFigure(engine::world& w, engine::object& bot);

/// A contestant that walks where its level sends it: `name` (tag "Bot") at `feet` facing `yaw`,
/// with the contestant figure, `BotGlassesLevel` (walk, idle and jump from its navigation), a nav
/// agent (radius 0.4; without crowd avoidance, it pushes its way through a standing group), a
/// kinematic body and a solid box collider on the feet. The glass bridge and the door rooms use it.
engine::object& AddWalkingContestant(engine::world& w, const std::string& name, engine::vec3 feet, float yaw);

/// Gives a humanoid model (a rig root built by content/models/humanoid_rig.h) the random items of
/// `BotRandomSkin`: "CapsArr" under its cap point, "WingsArr" under its wings point (each child
/// hidden), the body colours "MaterialsArr" (hidden swatches) and, as the parts that take the
/// colour, its torso and upper arms. Returns the component; its first draw comes when the model
/// is switched on (called outside a builder, the model is switched off and on again for it). A
/// model without the rig's points gets the item parents on the model itself.
BotRandomSkin& AddRandomSkinItems(engine::world& w, engine::object& model);

/// Registers the bot templates with `w`.
void register_bot_templates(engine::world& w);

}  // namespace content
