#include "platform/render/shadow_triangles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Triangles wider or taller than this (in texels), or with more candidate centres, are kept
// without testing each centre: they are few, and the test stays within small numbers.
constexpr float kWidestTested = 8;
constexpr int kMostCentresTested = 16;

// Floor and ceiling for the texel range used here (well within +-4,096), by conversion rather
// than a library call. Rounding the sum can only move the answer outwards (the floor up to the
// next whole number, the ceiling down), which widens the centres looked at, never narrows them.
int floor_near(float v) {
    return static_cast<int>(v + 4096.0f) - 4096;
}
int ceil_near(float v) {
    return 4096 - static_cast<int>(4096.0f - v);
}

// Whether some centre (x + 0.5, y + 0.5) of [x0, x1] x [y0, y1] lies inside the triangle a, b, c
// grown by the slack on every side.
bool holds_a_centre(vec2 a, vec2 b, vec2 c, int x0, int x1, int y0, int y1) {
    const bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0;
    // Each edge as a line: n . p + k is the distance inside it, for edges that have a length.
    vec2 n[3];
    float k[3];
    int lines = 0;
    const vec2 corner[3] = {a, b, c};
    for (int e = 0; e < 3; ++e) {
        const vec2 u = corner[e], d = corner[(e + 1) % 3] - u;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (!(length > 1e-6f))
            continue;  // a corner twice: the other edges decide
        vec2 normal = vec2{-d.y, d.x} / length;  // cross(d, p - u) = normal . (p - u) * length
        if (clockwise)
            normal = -normal;
        n[lines] = normal;
        k[lines] = -glm::dot(normal, u) + shadow_texel_slack;
        ++lines;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inside = true;
            for (int e = 0; e < lines && inside; ++e)
                inside = glm::dot(n[e], p) + k[e] >= 0;
            if (inside)
                return true;
        }
    return false;
}

}  // namespace

void shadow_texel_positions(const mesh& m, const mat4& local_to_map, int map_size, std::vector<vec2>& out) {
    out.resize(m.positions.size());
    const float half = 0.5f * static_cast<float>(map_size);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const vec4 p = local_to_map * vec4(m.positions[i], 1.0f);
        out[i] = (vec2(p) / p.w + 1.0f) * half;
    }
}

shadow_winding light_facing_winding(const mesh& m, const mat4& local_to_map) {
    // A front face's corners run clockwise seen from the front (mesh.h); the light looks along
    // growing depth, so in the map the faces towards it run clockwise unless the matrix mirrors.
    const float det = glm::determinant(glm::mat3(local_to_map));
    if (!m.closed || !(det != 0) || !std::isfinite(det))
        return shadow_winding::any;
    return det > 0 ? shadow_winding::clockwise : shadow_winding::counter_clockwise;
}

std::size_t shadow_triangles_reaching(const mesh& m, const std::vector<vec2>& texels, const texel_rect& rect,
                                      std::vector<std::uint32_t>& out, shadow_winding keep) {
    const std::size_t before = out.size();
    const float s = shadow_texel_slack;
    // Corners kept within a texel or two of the rectangle, so that far ones convert safely.
    const float left = static_cast<float>(rect.x0 - 1), right = static_cast<float>(rect.x1 + 1);
    const float bottom = static_cast<float>(rect.y0 - 1), top = static_cast<float>(rect.y1 + 1);
    const std::uint32_t* index = m.indices.data();
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const std::uint32_t i0 = index[t], i1 = index[t + 1], i2 = index[t + 2];
        const vec2 a = texels[i0], b = texels[i1], c = texels[i2];
        if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) {
            out.insert(out.end(), {i0, i1, i2});  // left to the GPU as before
            continue;
        }
        if (keep != shadow_winding::any) {
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (keep == shadow_winding::clockwise ? area > 0 : area < 0)
                continue;
        }
        const float lo_x = std::min(a.x, std::min(b.x, c.x)), hi_x = std::max(a.x, std::max(b.x, c.x));
        const float lo_y = std::min(a.y, std::min(b.y, c.y)), hi_y = std::max(a.y, std::max(b.y, c.y));
        // The texels whose centres (i + 0.5) lie within the slack of the triangle's box.
        const int x0 = std::max(rect.x0, ceil_near(std::clamp(lo_x, left, right) - 0.5f - s));
        const int x1 = std::min(rect.x1 - 1, floor_near(std::clamp(hi_x, left, right) - 0.5f + s));
        if (x0 > x1)
            continue;
        const int y0 = std::max(rect.y0, ceil_near(std::clamp(lo_y, bottom, top) - 0.5f - s));
        const int y1 = std::min(rect.y1 - 1, floor_near(std::clamp(hi_y, bottom, top) - 0.5f + s));
        if (y0 > y1)
            continue;
        const bool small = hi_x - lo_x <= kWidestTested && hi_y - lo_y <= kWidestTested &&
                           (x1 - x0 + 1) * (y1 - y0 + 1) <= kMostCentresTested;
        if (!small || holds_a_centre(a, b, c, x0, x1, y0, y1)) {
            out.push_back(i0);
            out.push_back(i1);
            out.push_back(i2);
        }
    }
    return out.size() - before;
}

}  // namespace engine
