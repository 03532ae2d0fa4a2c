#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's own units; negative sizes count
// by their absolute value and sizes below 0.0001 are raised to it, so no shape is degenerate.

#include "platform/physics/collider.h"

namespace engine {

class box_collider : public collider {
public:
    /// Full edge lengths along the object's own axes.
    vec3 size{1};

private:
    shape_key key() const override;
    void build(physics_detail::shape_holder& out, vec3 scale, bool need_convex) const override;
    bounds frame_bounds(const mat4& frame, vec3 scale) const override;
};

class sphere_collider : public collider {
public:
    /// Scaled by the largest axis of the object's scale.
    float radius = 0.5f;

private:
    shape_key key() const override;
    void build(physics_detail::shape_holder& out, vec3 scale, bool need_convex) const override;
    bounds frame_bounds(const mat4& frame, vec3 scale) const override;
};

enum class capsule_axis { x, y, z };

class capsule_collider : public collider {
public:
    /// Scaled by the larger of the two scale axes across `direction`.
    float radius = 0.5f;
    /// End to end, caps included, along `direction`; never less than 2 * radius.
    float height = 2;
    capsule_axis direction = capsule_axis::y;

private:
    shape_key key() const override;
    void build(physics_detail::shape_holder& out, vec3 scale, bool need_convex) const override;
    bounds frame_bounds(const mat4& frame, vec3 scale) const override;
};

}  // namespace engine
