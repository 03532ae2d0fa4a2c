#pragma once
// Triangle mesh data: positions, normals, texture coordinates and indices, split into
// submeshes (one material each). Front faces are wound clockwise seen from the front, so a
// triangle (a, b, c) faces along cross(b - a, c - a) in our left-handed coordinates.
//
// Meshes are immutable once finished and shared by pointer (`mesh_ptr`); renderers and the GL
// backend's buffer cache key on that pointer. Build a mesh by filling the vectors, then pass
// it to `finish_mesh`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/bounds.h"

namespace engine {

struct submesh {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

struct mesh {
    std::string name;
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::vector<submesh> submeshes;
    bounds local_bounds;
    /// The triangles enclose volumes, every one wound to face outwards, so a line meeting the
    /// surface meets a side facing along it first: the shapes and what is combined from them.
    /// Its side turned from a light never decides the depth of the light's shadow map.
    bool closed = false;

    std::size_t triangle_count() const { return indices.size() / 3; }
    std::size_t triangle_count(std::size_t submesh_index) const {
        return submesh_index < submeshes.size() ? submeshes[submesh_index].index_count / 3 : 0;
    }
};

using mesh_ptr = std::shared_ptr<const mesh>;

/// Checks and completes `m`, then freezes it: triangles with an index out of range or a
/// non-finite position are dropped with a log line, missing normals are computed from the
/// faces, missing texture coordinates are zero, no submesh means one covering every index,
/// submeshes reaching past the index list are clipped, and the local bounds are computed. A
/// mesh that loses triangles is no longer `closed`.
mesh_ptr finish_mesh(mesh m);

}  // namespace engine
