#pragma once
// Geometry that the nav mesh is baked from. Put one on every floor, ramp, platform and
// obstacle of a scene; the next bake (see nav_world) rasterises the triangles of every active,
// enabled source, in world space at the moment of the bake. Moving or changing a source after
// that takes effect at the next bake.
//
// Winding: a triangle's front face is the side from which its corners run clockwise (the
// engine's convention, left-handed). Only front faces that look up, within the bake's maximum
// slope, are walkable; a floor whose corners run the other way is solid but not walkable.
// Non-finite corners are dropped at the bake with a log line.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class nav_mesh_source : public component {
public:
    /// Corners in the object's local space, three per triangle; a trailing partial triangle is ignored.
    std::vector<vec3> triangles;
    /// Boxes (local centre and size) whose inside is solid. The bake sees only surfaces, so the floor
    /// inside a hollow box tall enough to stand in would otherwise be walkable. Filled by add_box;
    /// honoured for boxes that stand upright in the world (one axis vertical).
    struct solid_box {
        vec3 center, size;
    };
    std::vector<solid_box> solids;
    /// False: the geometry blocks agents (walls, crates) but is never walked on, even its top.
    bool walkable = true;

    void add_triangle(vec3 a, vec3 b, vec3 c);
    /// Adds a horizontal rectangle of `size` (x, z) centred on `center`, facing up.
    void add_plane(vec3 center, vec2 size);
    /// Adds a closed, solid box of `size` centred on `center`, faces pointing out (its top is walkable).
    void add_box(vec3 center, vec3 size);
    void clear() {
        triangles.clear();
        solids.clear();
    }
};

}  // namespace engine
