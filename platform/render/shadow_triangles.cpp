#include "platform/render/shadow_triangles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Triangles wider or taller than this (in texels), or with more candidate centres, are kept
// without testing each centre: they are few, and the test stays within small numbers.
constexpr float kWidestTested = 8;
constexpr int kMostCentresTested = 16;

// Whether `p` lies inside the triangle a, b, c grown by the slack on every side.
bool holds(vec2 a, vec2 b, vec2 c, vec2 p) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const vec2 corner[3] = {a - p, b - p, c - p};
    for (int e = 0; e < 3; ++e) {
        const vec2 u = corner[e], v = corner[(e + 1) % 3], d = v - u;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (!(length > 1e-6f))
            continue;  // a corner twice: the other edges decide
        // The centre's distance inside this edge: cross(d, p - u), with p at the origin.
        float inside = (u.x * d.y - u.y * d.x) / length;
        if (area < 0)
            inside = -inside;
        if (inside < -shadow_texel_slack)
            return false;
    }
    return true;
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

std::size_t shadow_triangles_reaching(const mesh& m, const std::vector<vec2>& texels, const texel_rect& rect,
                                      std::vector<std::uint32_t>& out) {
    const std::size_t before = out.size();
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const std::uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
        const vec2 a = texels[i0], b = texels[i1], c = texels[i2];
        vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        if (!(lo.x == lo.x && lo.y == lo.y && hi.x == hi.x && hi.y == hi.y)) {
            out.insert(out.end(), {i0, i1, i2});  // not a number: left to the GPU as before
            continue;
        }
        const bool small = hi.x - lo.x <= kWidestTested && hi.y - lo.y <= kWidestTested;
        // Kept within a texel of the rectangle, so that far corners convert to int safely.
        const vec2 floor_at{static_cast<float>(rect.x0 - 1), static_cast<float>(rect.y0 - 1)};
        const vec2 ceiling_at{static_cast<float>(rect.x1 + 1), static_cast<float>(rect.y1 + 1)};
        lo = glm::clamp(lo, floor_at, ceiling_at);
        hi = glm::clamp(hi, floor_at, ceiling_at);
        // The texels whose centres (i + 0.5) lie within the slack of the triangle's box.
        const float s = shadow_texel_slack;
        const int x0 = std::max(rect.x0, static_cast<int>(std::ceil(lo.x - 0.5f - s)));
        const int x1 = std::min(rect.x1 - 1, static_cast<int>(std::floor(hi.x - 0.5f + s)));
        const int y0 = std::max(rect.y0, static_cast<int>(std::ceil(lo.y - 0.5f - s)));
        const int y1 = std::min(rect.y1 - 1, static_cast<int>(std::floor(hi.y - 0.5f + s)));
        if (x0 > x1 || y0 > y1)
            continue;
        bool reaches = !small || (x1 - x0 + 1) * (y1 - y0 + 1) > kMostCentresTested;
        for (int y = y0; y <= y1 && !reaches; ++y)
            for (int x = x0; x <= x1 && !reaches; ++x)
                reaches = holds(a, b, c, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        if (reaches)
            out.insert(out.end(), {i0, i1, i2});
    }
    return out.size() - before;
}

}  // namespace engine
