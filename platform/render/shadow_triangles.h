#pragma once
// The triangles of a shadow caster worth sending to the shadow pass. The rasterizer writes a
// texel only where a triangle holds the texel's centre, so a triangle holding no centre of the
// texels being drawn writes nothing at all. A small, finely built caster has most of its
// triangles between centres (a head of 1,200 triangles over a hundred texels), and leaving them
// out spares the driver setting them up while the map comes out the same to the bit. So does
// leaving out the side of a closed caster turned from the light: the side turned to it is
// nearer the light over every texel the caster covers.

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shadow_region.h"

namespace engine {

/// How far (in texels) from a triangle a centre still counts as held: far more than the
/// rounding between this transform and the GPU's, or the rasterizer's snapping of corners.
inline constexpr float shadow_texel_slack = 1.0f / 16;

/// Where each vertex of `m` falls in a map_size x map_size shadow map, in texels (x right, y up,
/// texel (i, j) centred on (i + 0.5, j + 0.5)), through `local_to_map`: the shadow
/// view-projection times the caster's model matrix.
void shadow_texel_positions(const mesh& m, const mat4& local_to_map, int map_size, std::vector<vec2>& out);

/// Which way round in the map (x right, y up) a triangle must run to be drawn.
enum class shadow_winding { any, clockwise, counter_clockwise };

/// The winding of the triangles of `m` that face the light once through `local_to_map` (whose
/// depth grows away from the light, as the shadow projections' does): for a closed mesh, the
/// way its front faces run as the light sees them, the other way where the matrix mirrors; any
/// for an open mesh, or a matrix that flattens.
shadow_winding light_facing_winding(const mesh& m, const mat4& local_to_map);

/// Appends to `out` the three indices of every triangle of `m` (its corners at `texels`, from
/// shadow_texel_positions) that may hold the centre of a texel of `rect` and runs as `keep`
/// asks (a triangle without area runs either way): one is left out only when no such centre
/// lies within shadow_texel_slack of it. Large triangles are kept without looking closer.
/// Returns how many indices were appended.
std::size_t shadow_triangles_reaching(const mesh& m, const std::vector<vec2>& texels, const texel_rect& rect,
                                      std::vector<std::uint32_t>& out, shadow_winding keep = shadow_winding::any);

}  // namespace engine
