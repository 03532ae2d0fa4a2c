#pragma once
// A collider made of triangles. As it stands it is a triangle surface (hollow: a shape wholly
// inside it touches nothing) that only static colliders and kinematic bodies can use; with
// `convex` set, or when it is a trigger or belongs to a dynamic body, the physics world builds
// the convex hull of its vertices instead (the last two cases log a line once).
// Ray casts hit both faces of a triangle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/collider.h"

namespace engine {

/// Immutable triangle data, shared by pointer between colliders.
struct collision_mesh {
    std::vector<vec3> vertices;
    /// Three per triangle.
    std::vector<std::uint32_t> indices;
    std::size_t triangle_count() const { return indices.size() / 3; }
};

/// Checks and freezes mesh data: triangles with an index out of range or a non-finite vertex
/// are dropped, and a trailing partial triangle is cut, each with a log line naming `name`.
std::shared_ptr<const collision_mesh> make_collision_mesh(std::vector<vec3> vertices,
                                                          std::vector<std::uint32_t> indices,
                                                          const std::string& name = "mesh");

class mesh_collider : public collider {
public:
    /// Nothing to collide with while empty.
    std::shared_ptr<const collision_mesh> mesh;
    /// Use the convex hull of the vertices.
    bool convex = false;

private:
    shape_key key() const override;
    void build(physics_detail::shape_holder& out, vec3 scale, bool need_convex) const override;
    bounds frame_bounds(const mat4& frame, vec3 scale) const override;
};

}  // namespace engine
