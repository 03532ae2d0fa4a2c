#pragma once
// The glass bridge's own pieces: the panes, the jump links between them and the bridge bots.

#include <string>

#include "platform/core/world.h"

class GlassesLevelPlatform;

namespace content {

/// Width and depth of a pane, units; panes stand on their top face (the object's origin).
inline constexpr float glass_pane_size = 4.0f;

/// A glass pane at `top` (the middle of its upper face): a translucent slab with a steel frame,
/// its solid collider (what one stands on), a trigger volume 2 units high over it for the bots,
/// the nav geometry of its top and the child "Shards" (the burst of glass played when it breaks).
GlassesLevelPlatform& AddGlassPane(engine::world& w, const std::string& name, engine::vec3 top);

/// Two parallel jump links, 0.7 either side of the line from `from` to `to` (points on the
/// walkable ground of two neighbouring pieces; keep them 1.2 inside the pieces' edges).
void AddJumpLinks(engine::world& w, engine::vec3 from, engine::vec3 to);

/// A contestant on the bridge, "GlassBridgeBot <n>" (tag "Bot") at `feet` facing `yaw`: the
/// contestant figure, `BotGlassesLevel`, its nav agent (radius 0.4; it pushes its way through a
/// standing crowd), a kinematic body and a solid box collider on the feet.
engine::object& AddGlassBridgeBot(engine::world& w, int n, engine::vec3 feet, float yaw);

}  // namespace content
