#pragma once
// The triangles that cover an image, in canvas space, with texture coordinates. A `uv` rect
// gives the texture coordinates at the area's min and max corners (v runs down a sprite, so a
// whole sprite is {{0, 1}, {1, 0}}). Every function appends whole triangles, three points each.

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace engine::ui {

struct geometry_point {
    vec2 position{0};
    vec2 uv{0};
};
using triangle_list = std::vector<geometry_point>;

inline const rect whole_sprite_uv{{0, 1}, {1, 0}};

void add_quad(const rect& area, const rect& uv, triangle_list& out);
/// Nine quads; `border` (left, bottom, right, top) in canvas units and `uv_border` the same
/// edges as fractions of the texture. Borders wider than the area shrink in proportion.
void add_sliced(const rect& area, const rect& uv, vec4 border, vec4 uv_border, triangle_list& out);
/// The first `amount` of the area from `from_min` (left or bottom) or the opposite edge.
void add_linear_fill(const rect& area, const rect& uv, int axis, bool from_min, float amount, triangle_list& out);
/// A fan from the centre: `amount` of a full turn starting at the middle of the `start` edge.
/// Angles are measured in the area's unit square, so a quarter turn covers exactly a quadrant.
void add_radial_fill(const rect& area, const rect& uv, fill_origin start, bool clockwise, float amount,
                     triangle_list& out);
/// The geometry `img` draws over `area` (the fill, slicing and sprite settings).
void add_image(const image& img, const rect& area, triangle_list& out);

/// Cuts every triangle from `first` on to `clip`, replacing them with the pieces inside.
void clip_triangles(triangle_list& tris, std::size_t first, const rect& clip);

/// The area of the triangles from `first` on (for tests and stats).
float triangle_area(const triangle_list& tris, std::size_t first = 0);

}  // namespace engine::ui
