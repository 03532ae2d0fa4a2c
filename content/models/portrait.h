#pragma once
// A picture of a figure for the UI: its drawn parts rasterised from the front (looking along -Z,
// orthographic, depth-tested, lit from the upper left), its upper part fitted into a square over a round
// backdrop of `backdrop` that fades to clear at the corners.

#include "platform/core/world.h"
#include "platform/ui/sprite.h"

namespace content::models {

/// `size` pixels square (16..512); the figure's renderers on active objects under `root`.
engine::ui::sprite_ptr paint_portrait(engine::object& root, int size, engine::vec4 backdrop);

}  // namespace content::models
