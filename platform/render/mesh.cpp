/*
 * Turns loosely filled mesh data into an immutable shared mesh. finish_mesh filters the indices
 * first, because compute_normals uses them unchecked to reach into the positions, then fills in
 * normals, texture coordinates and bounds.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/core/log.h"

namespace engine {
namespace {

bool finite(vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void compute_normals(mesh& m) {
    m.normals.assign(m.positions.size(), vec3{0});
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces pull a shared vertex's normal further towards their own.
        vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        m.normals[a] += n;
        m.normals[b] += n;
        m.normals[c] += n;
    }
    for (vec3& n : m.normals)
        n = normalized(n);
}

}  // namespace

mesh_ptr finish_mesh(mesh m) {
    const std::size_t vertex_count = m.positions.size();
    if (m.submeshes.empty())
        m.submeshes.push_back({0, static_cast<std::uint32_t>(m.indices.size())});

    // Rebuild the index list submesh by submesh, keeping only whole, valid triangles.
    std::vector<std::uint32_t> kept;
    kept.reserve(m.indices.size());
    std::size_t dropped = 0;
    for (submesh& s : m.submeshes) {
        // A range past the end shrinks to what exists, possibly to nothing, but its submesh stays
        // so that later ones keep their material slot. With 7 indices and a submesh of 0 to 9,
        // last is 7 and whole is 6; the one left over counts as a single dropped triangle.
        std::size_t first = std::min<std::size_t>(s.first_index, m.indices.size());
        std::size_t last = std::min<std::size_t>(first + s.index_count, m.indices.size());
        std::size_t whole = first + (last - first) / 3 * 3;
        dropped += (last - first) / 3 * 3 == last - first ? 0 : 1;
        // Ranges now refer to `kept`, whose size is this submesh's start. Indices that no submesh
        // covers are left behind uncounted.
        s.first_index = static_cast<std::uint32_t>(kept.size());
        for (std::size_t i = first; i < whole; i += 3) {
            std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
            if (a >= vertex_count || b >= vertex_count || c >= vertex_count || !finite(m.positions[a]) ||
                !finite(m.positions[b]) || !finite(m.positions[c])) {
                ++dropped;
                continue;
            }
            kept.insert(kept.end(), {a, b, c});
        }
        s.index_count = static_cast<std::uint32_t>(kept.size() - s.first_index);
    }
    if (dropped > 0) {
        logf("mesh '", m.name, "': dropped ", dropped, " broken triangle(s)");
        // A missing triangle leaves a hole, so the promise of an enclosed volume no longer holds.
        m.closed = false;
    }
    m.indices = std::move(kept);

    if (m.normals.size() != vertex_count) {
        if (!m.normals.empty())
            logf("mesh '", m.name, "': normal count does not match; recomputed");
        compute_normals(m);
    }
    if (m.uvs.size() != vertex_count)
        m.uvs.resize(vertex_count, vec2{0});

    vec3 lo{0}, hi{0};
    bool any = false;
    // Vertices that no triangle uses still widen the bounds. Non-finite ones stay in the list and
    // are skipped here; with no finite position the bounds are a point at the origin.
    for (vec3 p : m.positions) {
        if (!finite(p))
            continue;
        lo = any ? glm::min(lo, p) : p;
        hi = any ? glm::max(hi, p) : p;
        any = true;
    }
    m.local_bounds = bounds::from_min_max(lo, hi);
    return std::make_shared<const mesh>(std::move(m));
}

}  // namespace engine
