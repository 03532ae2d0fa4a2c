/*
 * Turns triangle lists into shared collision data, and that data into either a convex hull or a
 * triangle surface. Triangles are checked once, when the data is made, so building and bounding
 * can follow the indices without testing them again.
 */
#include "platform/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "platform/physics/physics_internal.h"

namespace engine {
using namespace physics_detail;

std::shared_ptr<const collision_mesh> make_collision_mesh(std::vector<vec3> vertices,
                                                          std::vector<std::uint32_t> indices, const std::string& name) {
    auto m = std::make_shared<collision_mesh>();
    m->vertices = std::move(vertices);
    if (indices.size() % 3 != 0) {
        logf("collision mesh '", name, "': ", indices.size(), " indices is not whole triangles; the last ",
             indices.size() % 3, " are dropped");
        // 8 indices leave a remainder of 2 and are cut to 6; the loop below reads three at a time
        // and would otherwise run past the end.
        indices.resize(indices.size() - indices.size() % 3);
    }
    std::size_t dropped = 0;
    m->indices.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        bool ok = true;
        // The range test comes first, so a bad index is never used to read a vertex.
        for (std::size_t k = 0; k < 3; ++k)
            ok = ok && indices[i + k] < m->vertices.size() && finite(m->vertices[indices[i + k]]);
        if (!ok) {
            ++dropped;
            continue;
        }
        m->indices.insert(m->indices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                          indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    if (dropped) logf("collision mesh '", name, "': dropped ", dropped, " triangles with a bad index or vertex");
    return m;
}

// The mesh's address stands for its contents: another mesh or a flipped `convex` changes the key,
// while vertices are never compared.
collider::shape_key mesh_collider::key() const { return {4, {convex ? 1.0f : 0.0f, 0, 0, 0}, mesh.get()}; }

void mesh_collider::build(shape_holder& out, vec3 scale, bool need_convex) const {
    if (!mesh || mesh->triangle_count() == 0) return;
    if (!convex && need_convex)
        logf("mesh_collider on '", object().path(),
             "': a triangle surface cannot be a trigger or part of a dynamic body; using its convex hull");
    if (convex || need_convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Only the vertices that triangles use, mirrored too by a negative scale.
        std::vector<bool> used(mesh->vertices.size(), false);
        for (auto i : mesh->indices) used[i] = true;
        // Vertices no triangle uses stay in the mesh, even non-finite ones, and must not reach the
        // hull. Passing false puts off the box update to the single recalcLocalAabb after the
        // loop.
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
            if (used[i]) hull->addPoint(to_bt(mesh->vertices[i] * scale), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        hull->initializePolyhedralFeatures();
        out.shape = std::move(hull);
        return;
    }
    auto tris = std::make_unique<btTriangleMesh>(true, false);
    const auto& v = mesh->vertices;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3)
        tris->addTriangle(to_bt(v[mesh->indices[i]] * scale), to_bt(v[mesh->indices[i + 1]] * scale),
                          to_bt(v[mesh->indices[i + 2]] * scale), false);
    out.shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
    // Bullet's shape only points at the triangle data, so `out` has to keep it alive as long as
    // the shape.
    out.triangles = std::move(tris);
    out.concave = true;
}

// The scale goes unused because `frame` already contains it.
bounds mesh_collider::frame_bounds(const mat4& frame, vec3) const {
    vec3 origin = vec3(frame * vec4(0, 0, 0, 1));
    if (!mesh || mesh->triangle_count() == 0) return {origin, vec3{0}};
    // The limits start inside out, so the first vertex sets both; an empty mesh must return before
    // this.
    vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (auto i : mesh->indices) {
        vec3 p = vec3(frame * vec4(mesh->vertices[i], 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return bounds::from_min_max(lo, hi);
}

}  // namespace engine
