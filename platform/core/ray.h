#pragma once
// A ray: an origin and a direction (any length; users normalise).

#include "platform/core/math.h"

namespace engine {

struct ray {
    vec3 origin{0};
    vec3 direction{0, 0, 1};
    /// `origin + normalized(direction) * distance`.
    vec3 point_at(float distance) const { return origin + normalized(direction) * distance; }
};

}  // namespace engine
