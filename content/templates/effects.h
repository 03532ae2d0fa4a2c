#pragma once
// Small visual effects that several templates carry.

#include "platform/core/world.h"

namespace content {

/// A short yellow burst at `offset` along the gun's +Z ("MuzzleFlash"), not playing until asked.
engine::object& AddMuzzleFlash(engine::world& w, engine::object& gun, float offset);

}  // namespace content
