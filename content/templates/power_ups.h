#pragma once
// The two rewarded power-ups of a level: the big jump and the model power-up, each with its
// round button on the left edge of the screen (the free-use marker, then the video icon), the
// big jump's spring marker under the player's feet, and the second model "ShrekModel" (a broad
// green figure with its own animator) beside the player's own model.

#include "platform/core/world.h"

namespace content {

/// Adds both power-ups for the player object `player` (made from the player template), their
/// buttons "BigJumpButton" and "ShrekButton" on a canvas of their own.
void AddPowerUps(engine::world& w, engine::object& player);

}  // namespace content
