#pragma once
// Templates the hub and the obstacle courses share.

#include "platform/core/world.h"

namespace content {

/// A burst of golden stars that flies up and removes itself; portals and checkpoints leave one
/// where the player touched them (they turn it so that its +Z points up).
inline constexpr const char* star_burst_template = "ParticleStar";

/// Registers the star burst with `w`.
void register_course_templates(engine::world& w);

}  // namespace content
