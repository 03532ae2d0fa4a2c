#pragma once
// One builder per scene of the game's shell, plus the persistent services every such scene holds.

#include "platform/core/world.h"

namespace content {

/// "Boot": the persistent services, and a step that fade-loads "MenuMain" once they run.
void build_boot(engine::world& w);
/// "MenuMain": the challenge menu with its modes panel, settings panel and the coin display.
void build_menu_main(engine::world& w);

/// The objects "GameControllerDravikGame", "SceneManager" (loader and fader), "Language" and
/// "SoundController" (music manager, its sources, tag "SoundStepTag", and the focus mute).
/// In a scene after the first they are copies that remove themselves. Also sets
/// `Player::_isMobile` from the device, for scenes without a player.
void add_persistent_services(engine::world& w);

}  // namespace content
