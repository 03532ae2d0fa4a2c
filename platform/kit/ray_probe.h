#pragma once
// A ray cast for characters and their cameras: the nearest solid hit that does not belong to
// the caster's own body, so a character's own colliders (a child hit box, a backpack) never
// count as ground or as a wall.

#include <optional>

#include "platform/physics/physics_world.h"

namespace engine {

/// Nearest non-trigger hit along `direction` within `max_distance` on the layers in `mask`,
/// passing through every collider of `skip` (nullptr: skips nothing). The hit's distance is
/// measured from `origin`. Bad input (zero direction, negative distance) hits nothing, as
/// physics_world::raycast does.
std::optional<raycast_hit> raycast_past_body(physics_world& physics, vec3 origin, vec3 direction, float max_distance,
                                             layer_mask mask, const rigid_body* skip);

}  // namespace engine
