#pragma once
// The triangles of a shadow caster worth sending to the shadow pass. The rasterizer writes a
// texel only where a triangle holds the texel's centre, so a triangle holding no centre of the
// texels being drawn writes nothing at all. A small, finely built caster has most of its
// triangles between centres (a head of 1,200 triangles over a hundred texels), and leaving them
// out spares the driver setting them up while the map comes out the same to the bit.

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

/// Appends to `out` the three indices of every triangle of `m` (its corners at `texels`, from
/// shadow_texel_positions) that may hold the centre of a texel of `rect`: one is left out only
/// when no such centre lies within shadow_texel_slack of it. Large triangles are kept without
/// looking closer. Returns how many indices were appended.
std::size_t shadow_triangles_reaching(const mesh& m, const std::vector<vec2>& texels, const texel_rect& rect,
                                      std::vector<std::uint32_t>& out);

}  // namespace engine
