#pragma once
// Everything the game's content adds to a world: its scenes, object templates and text resources.

#include "platform/core/world.h"

namespace content {

/// The first scene of the build: it holds the persistent services and opens the hub.
inline constexpr const char* boot_scene = "Boot";

/// Registers every scene builder, template and text resource of the game with `w`.
void register_content(engine::world& w);

}  // namespace content
