#pragma once
// Per-world rendering settings: the ambient colour that lights every surface, the distance
// up to which shadows are drawn, and the ground probe blob shadows use to find the ground.

#include <functional>
#include <optional>

#include "platform/core/world.h"

namespace engine {

struct ground_hit {
    vec3 point{0};
    vec3 normal{0, 1, 0};
};

/// Looks straight down from `from` for at most `max_distance`; empty when nothing is there.
using ground_probe = std::function<std::optional<ground_hit>(vec3 from, float max_distance)>;

class render_settings {
public:
    vec3 ambient{0.35f, 0.37f, 0.42f};
    /// Shadows are drawn for what lies within this distance of the camera.
    float shadow_distance = 60.0f;
    /// Without a probe, blob shadows fall on the plane y = 0.
    ground_probe probe;

    /// The world's settings, attached on first use.
    static render_settings& of(world& w);
};

}  // namespace engine
