#pragma once
// The text resources that ship with the game, built into the executable from the files in
// content/resources/.

#include "platform/core/world.h"

namespace content {

/// Registers "leaderboard" (content/resources/leaderboard.json) with `w`'s resources.
void register_text_resources(engine::world& w);

}  // namespace content
