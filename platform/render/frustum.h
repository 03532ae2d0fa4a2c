#pragma once
// The six planes of a view-projection matrix (GL clip space, z in [-w, w]), for culling boxes.

#include <array>

#include "platform/core/bounds.h"

namespace engine {

class frustum {
public:
    frustum() = default;
    explicit frustum(const mat4& view_projection);
    /// False only when the box is wholly outside one plane (conservative near the corners).
    bool intersects(const bounds& b) const;
    /// The same for the box swept without end along `direction` (where a caster's shadow can fall).
    bool meets_sweep(const bounds& b, vec3 direction) const;

private:
    std::array<vec4, 6> planes_{};  // inside: dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
