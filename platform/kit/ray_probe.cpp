#include "platform/kit/ray_probe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/collider.h"

namespace engine {
namespace {
// The ray goes on from this far past where it leaves a skipped collider's bounding box. (A ray
// that starts inside a box can still report that box, so the next cast starts outside it.)
constexpr float kPastSurface = 1e-3f;
// A character has a handful of colliders at most; past that the probe gives up (no hit).
constexpr int kMaxSkips = 8;
}  // namespace

std::optional<raycast_hit> raycast_past_body(physics_world& physics, vec3 origin, vec3 direction, float max_distance,
                                             layer_mask mask, const rigid_body* skip) {
    const vec3 dir = normalized(direction);
    if (dir == vec3{0}) return physics.raycast(origin, direction, max_distance, mask, false);  // logs
    float travelled = 0;
    for (int i = 0; i <= kMaxSkips; ++i) {
        auto hit = physics.raycast(origin + dir * travelled, dir, max_distance - travelled, mask, false);
        if (!hit) return std::nullopt;
        if (skip == nullptr || hit->rigid_body() != skip) {
            hit->distance += travelled;
            return hit;
        }
        const vec3 from = origin + dir * travelled;
        const float exit = hit->collider->world_bounds().ray_exit_distance(from, dir);
        travelled += std::max(hit->distance, exit) + kPastSurface;
        if (!(travelled < max_distance)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
