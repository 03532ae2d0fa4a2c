#pragma once
// The pieces that every challenge level drops or shows: the homing rocket and the bat pick-up
// (templates), the bat model, the kill order of guard mode, and the round-end panels.

#include "content/templates/ui_parts.h"
#include "platform/core/world.h"

class SecurityController;

namespace content {

/// The homing rocket: a body without gravity (drag 10), a trigger sphere and a `RocketScript`,
/// drawn as a red-and-white rocket with a flame at its tail; it flies along its +Z.
inline constexpr const char* rocket_template = "Rocket";
/// The bat pick-up: tagged "BatPrefabTag", a falling solid box (rotation frozen) that other
/// colliders can touch, drawn as a bat lying on its side with a glow ring.
inline constexpr const char* bat_pick_up_template = "BatPickUp";

/// Registers the rocket and the bat pick-up with `w`.
void register_challenge_templates(engine::world& w);

/// A baseball bat drawn under `parent` (the child "BatMesh", handle down, about 0.9 long along
/// +Z from `parent`'s origin). Returns it; a `BatController` shows and hides it as `BatMeshModel`.
engine::object& AddBatModel(engine::world& w, engine::object& parent);

/// The kill order of guard mode: the object "SecurityController" with its child "messageSound"
/// (the alert), and on its own screen canvas "KillOrderCanvas" the hidden panel
/// "KillPlayerMessage" (marker `killPlayerMessage`: "Shoot player" and a red banner) with its
/// number label "KillPlayerNumber" (marker `KillPlayerNumberText`). Returns the controller.
SecurityController& AddKillOrder(engine::world& w);

/// The round-end panels on the screen canvas "RoundEndCanvas" (drawn above the level's UI):
///   "WinBlock"      the win panel: title, "ContinueButton" (`ContenieGameAfterRound`, the run
///                   controller's continue step) and "WinMenuButton" (loads "MenuMain")
///   "RestartBlock"  the failure panel: title, "RestartButton" (`RestartButton`, reloads the
///                   level) and "RestartMenuButton" (loads "MenuMain")
/// Each block object stays active and carries an animator: its trigger "BlockRestartView" (what
/// the `Player` fires on a win or a failure) shows the block's child "Panel" with a short pop-in
/// and logs "WinBlock: shown" or "RestartBlock: shown". Until then the panels are hidden and
/// their buttons cannot be clicked.
void AddRoundEndPanels(engine::world& w);

/// What one round-end block shows: its object name, title, subtitle, accent colour and the jingle
/// (a sound bank name) it plays when shown.
struct BlockLook {
    const char* name;
    Caption title;
    Caption subtitle;
    engine::vec4 accent;
    const char* jingle;
};
/// One round-end block on `canvas` as the panels above are built: the hidden panel with a dimmed
/// backdrop that keeps presses from the level, the box with the title and subtitle, and the row
/// for the buttons (returned). Shown by its animator's trigger "BlockRestartView".
engine::object& AddRoundEndBlock(engine::world& w, engine::object& canvas, const BlockLook& look);

}  // namespace content
