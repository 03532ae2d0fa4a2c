#pragma once
// Small values of the physics facility: layer masks, rays and ray-cast hits.

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/ray.h"

namespace engine {

class collider;
class object;
class rigid_body;

/// Bit n selects objects on layer n (0..31).
using layer_mask = std::uint32_t;
/// Objects on this layer are skipped by ray casts unless a mask names it.
inline constexpr int ignore_raycast_layer = 2;
inline constexpr layer_mask all_layers = 0xffffffffu;
inline constexpr layer_mask default_raycast_layers = all_layers & ~(layer_mask{1} << ignore_raycast_layer);

/// The mask bit of `layer`; a layer outside 0..31 counts as layer 0.
constexpr layer_mask layer_bit(int layer) { return layer >= 0 && layer < 32 ? layer_mask{1} << layer : layer_mask{1}; }


struct raycast_hit {
    vec3 point{0};
    /// Unit surface normal at `point`, facing the ray's origin side.
    vec3 normal{0};
    /// From the ray's origin to `point`.
    float distance = 0;
    /// Never null in a hit handed out by a query.
    engine::collider* collider = nullptr;

    /// The body the collider belongs to, or nullptr for a static collider.
    engine::rigid_body* rigid_body() const;
    engine::object& object() const;
};

}  // namespace engine
