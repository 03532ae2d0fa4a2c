#pragma once
// Set-up that every level scene shares.

#include "platform/core/world.h"

namespace content {

/// Blob shadows land on what the physics sees below them (triggers are not ground).
void UsePhysicsForShadows(engine::world& w);
/// Colliding particles hit what the physics sees solid on their way (triggers are passed through).
void UsePhysicsForParticles(engine::world& w);

}  // namespace content
