#pragma once
// Internal to platform/nav: the Recast pipeline, from world-space triangles and links to a
// single-tile Detour nav mesh.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/nav/nav_world.h"

class dtNavMesh;

namespace engine::nav_detail {

struct bake_link {
    vec3 start, end;
    float radius;
    bool bidirectional;
};

/// An upright solid: its footprint (world x, z corners, in order round it) and height range.
struct bake_solid {
    std::vector<vec2> footprint;
    float bottom, top;
};

struct bake_input {
    std::vector<vec3> corners;        // three per triangle, world space
    std::vector<unsigned char> walkable;  // one per triangle: 1 may be walked on, 0 only blocks
    std::vector<bake_solid> solids;
    std::vector<bake_link> links;     // the index is the link's id in the mesh
};

struct nav_mesh_deleter {
    void operator()(dtNavMesh* m) const;
};
using nav_mesh_ptr = std::unique_ptr<dtNavMesh, nav_mesh_deleter>;

/// The walkable triangles themselves, for exact heights: the nav mesh's own heights come from
/// voxels and sit up to a couple of cell heights off the real ground.
class ground_index {
public:
    void build(const std::vector<vec3>& corners, const std::vector<unsigned char>& walkable);
    void clear() { *this = ground_index{}; }
    /// The height of the walkable surface at p's x and z that is nearest p.y, if one lies within
    /// `tolerance` of it.
    std::optional<float> height_at(vec3 p, float tolerance) const;

private:
    std::vector<vec3> tris_;                // three corners per walkable triangle
    std::vector<std::vector<int>> cells_;   // triangle indices by grid cell
    vec2 origin_{0};
    float cell_ = 1;
    int width_ = 0, depth_ = 0;
};

/// The footprint and height range of an upright box given its eight world corners; nothing when
/// no edge of it is vertical.
std::optional<bake_solid> upright_solid(const vec3 (&corners)[8]);

/// Settings with every bad value replaced by its default (one log line per value).
nav_bake_settings checked(const nav_bake_settings& s);

/// Bakes `in` with (checked) settings `s`. A null mesh, with a log line, when nothing walkable
/// comes out. Fills everything in `stats` but the time, and `ground` with the walkable triangles.
/// With `held` the log lines are kept there instead (a bake on another thread), in order.
nav_mesh_ptr bake_nav_mesh(const bake_input& in, const nav_bake_settings& s, nav_bake_stats& stats,
                           ground_index& ground, std::vector<std::string>* held = nullptr);

/// The same bits: what a bake of `a` makes, a bake of `b` makes too.
bool identical(const bake_input& a, const bake_input& b);
bool identical(const nav_bake_settings& a, const nav_bake_settings& b);

}  // namespace engine::nav_detail
