#pragma once
// The part of the shadow map a frame can sample. Lit surfaces look their shadow up only where
// they lie inside the shadow box, and every such point is inside the view frustum and inside
// the box that holds the visible lit surfaces; the texels around where those three volumes
// meet, seen along the light, are all the shadow pass needs to draw. That meeting is a convex
// shape, often a wedge, so it is kept as a few bands of rows, each as wide as the shape is
// there. Texels outside keep whatever they held: nothing on screen reads them.

#include <vector>

#include "platform/core/bounds.h"

namespace engine {

struct texel_rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool overlaps(const texel_rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
};

/// Non-overlapping, non-empty rectangles of a map_size x map_size shadow map (for the
/// orthographic `shadow_view_projection`) that hold every texel a point inside the view frustum
/// of `view_projection`, inside `lit` and inside the shadow box can sample, the filter's reach
/// included. The whole map when the volumes only touch or miss, or their meeting cannot be
/// worked out: never less than what is read.
std::vector<texel_rect> shadow_region(const mat4& view_projection, const bounds& lit,
                                      const mat4& shadow_view_projection, int map_size);

/// The texels a box can cover in the map (its corners seen along the light), widened the same way.
texel_rect shadow_footprint(const bounds& b, const mat4& shadow_view_projection, int map_size);

/// Whether `r` overlaps any of `rects`.
bool overlaps_any(const texel_rect& r, const std::vector<texel_rect>& rects);

}  // namespace engine
