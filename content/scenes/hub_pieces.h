#pragma once
// The hub "Main": its portal arches and the places kept for every mode's way in.
//
// Each way out of the hub has its own place on the plaza below and its own builder in
// main_hub.cpp (one function per portal, called in one list in `build_main`), so a mode that
// adds its portal adds one function and one line there, and touches nothing of the others.

#include <string>

#include "content/templates/ui_parts.h"
#include "platform/core/world.h"

namespace content {

/// Where an arch stands on the plaza: its centre on the ground, and the yaw (degrees) of the
/// way a player walks through it.
struct HubPlace {
    engine::vec3 position;
    float yaw;
};

namespace hub {
/// Where the player enters the hub, facing the challenge arch (+Z).
inline constexpr HubPlace spawn{{0, 0, -6}, 0};
/// The challenge menu "MenuMain": straight ahead of the spawn.
inline constexpr HubPlace challenge_portal{{0, 0, 10}, 0};
/// The obstacle courses' level-select menu: front right.
inline constexpr HubPlace courses_portal{{11, 0, 5}, 60};
/// The meme arena's portal: front left.
inline constexpr HubPlace arena_portal{{-11, 0, 5}, -60};
/// Kept for the lobby with the walk-in shop (its shop-entry trigger): back left.
inline constexpr HubPlace lobby_portal{{-11, 0, -10}, -120};
}  // namespace hub

/// An arch at `place`: two posts and a lintel in `color`, a glowing veil between them, and the
/// sign `caption` above (world text that turns to the camera, in the current language). Its
/// child "PortalVolume" is the trigger volume (2.4 wide, 3 high, 1 deep) that a portal
/// component goes on. Returns that volume.
engine::object& AddHubArch(engine::world& w, const std::string& name, const HubPlace& place, const Caption& caption,
                           engine::vec4 color);

}  // namespace content
