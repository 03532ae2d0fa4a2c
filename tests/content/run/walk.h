#pragma once
// Walking as a player walks: the mouse turns the view toward where he wants to go, and W takes
// him there once he faces it.

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "tests/content/run/hands.h"

namespace run_test {

/// One frame of walking `avatar` toward `target` (only the ground plane counts). Returns true,
/// with W let go, once the avatar stands within `reach` of it.
bool WalkToward(Hands& hands, const engine::world& w, const engine::object& avatar, engine::vec3 target, float reach);

/// One frame of turning the view toward `target`; returns the angle (degrees, ground plane) still
/// between the view and the target.
float TurnToward(Hands& hands, const engine::world& w, engine::vec3 from, engine::vec3 target);

}  // namespace run_test
