#pragma once
// Primitive meshes and mesh combining. Every shape is centred on the origin with Y up and has
// outward normals and 0..1 texture coordinates. Sizes that are not finite and positive, and
// segment counts out of [3, 256], are logged and replaced by the default. A shape asked for
// again with the same dimensions while the first is still in use is that same mesh.

#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace engine::shapes {

/// 24 vertices, 12 triangles; flat faces.
mesh_ptr box(vec3 size = vec3{1});
/// Latitude/longitude sphere: segments * (rings - 1) * 2 triangles.
mesh_ptr sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// Along Y, `height` end to end (at least 2 * radius): segments * rings * 4 triangles (the body
/// band collapses when height is exactly 2 * radius), where
/// `rings` is the number of bands per hemisphere.
mesh_ptr capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
/// Along Y with flat caps: segments * 4 triangles.
mesh_ptr cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
/// Base at -height/2, apex at +height/2, with a flat base: segments * 2 triangles.
mesh_ptr cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// In the XZ plane facing +Y, `divisions` quads along each side: divisions^2 * 2 triangles.
mesh_ptr plane(vec2 size = vec2{10}, int divisions = 1);

struct mesh_part {
    mesh_ptr mesh;
    mat4 transform{1.0f};
};

/// One mesh holding every part moved by its transform (normals follow, mirrored parts keep
/// their faces outward). With `merge_submeshes` the result has a single submesh; otherwise
/// each part's submeshes are kept in order, so a material list can still colour the parts.
/// Empty parts are skipped with a log line.
mesh_ptr combine(const std::vector<mesh_part>& parts, bool merge_submeshes = true, std::string name = "combined");

}  // namespace engine::shapes
