#include "platform/render/shadow_region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_access.hpp>

namespace engine {
namespace {

// Each tap of the lit shader's filter sits half a texel off the point and blends the 2 x 2
// texels around it, so a point reads up to a texel and a half from where it falls; two
// texels' margin keeps rounding on the safe side.
constexpr int kFilterReach = 2;

using dvec3 = glm::dvec3;
using dvec4 = glm::dvec4;

// The six planes of a GL clip volume, inside: dot(p.xyz, x) + p.w >= 0, scaled to unit normals.
void clip_planes(const mat4& m, std::vector<dvec4>& out) {
    dvec4 x{glm::row(m, 0)}, y{glm::row(m, 1)}, z{glm::row(m, 2)}, w{glm::row(m, 3)};
    for (dvec4 p : {w + x, w - x, w + y, w - y, w + z, w - z}) {
        double l = glm::length(dvec3(p));
        out.push_back(l > 0 ? p / l : p);
    }
}

texel_rect texels_of(double lo_x, double lo_y, double hi_x, double hi_y, int size) {
    auto texel = [size](double ndc) { return (ndc * 0.5 + 0.5) * size; };
    auto clamp = [size](double t) { return static_cast<int>(std::clamp(t, 0.0, static_cast<double>(size))); };
    return {clamp(std::floor(texel(lo_x)) - kFilterReach), clamp(std::floor(texel(lo_y)) - kFilterReach),
            clamp(std::ceil(texel(hi_x)) + kFilterReach), clamp(std::ceil(texel(hi_y)) + kFilterReach)};
}

}  // namespace

texel_rect shadow_region(const mat4& view_projection, const bounds& lit, const mat4& shadow_view_projection,
                         int map_size) {
    const texel_rect whole{0, 0, map_size, map_size};
    std::vector<dvec4> planes;
    planes.reserve(18);
    clip_planes(view_projection, planes);
    clip_planes(shadow_view_projection, planes);
    const dvec3 lo{lit.min()}, hi{lit.max()};
    for (int axis = 0; axis < 3; ++axis) {
        dvec4 up{0}, down{0};
        up[axis] = 1;
        up.w = -lo[axis];
        down[axis] = -1;
        down.w = hi[axis];
        planes.push_back(up);
        planes.push_back(down);
    }

    // The corners of the meeting: every point where three planes cross that lies inside all.
    double scale = 1;
    for (const dvec4& p : planes)
        scale = std::max(scale, std::abs(p.w));
    const double slack = 1e-5 * scale;
    const glm::dmat4 to_map{shadow_view_projection};
    double lo_x = 2, lo_y = 2, hi_x = -2, hi_y = -2;
    int corners = 0;
    const std::size_t n = planes.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const dvec3 a{planes[i]}, b{planes[j]};
            const dvec3 ab = glm::cross(a, b);
            if (glm::dot(ab, ab) < 1e-12)
                continue;
            for (std::size_t k = j + 1; k < n; ++k) {
                const dvec3 c{planes[k]};
                const double det = glm::dot(ab, c);
                if (std::abs(det) < 1e-12)
                    continue;
                const dvec3 p = -(planes[i].w * glm::cross(b, c) + planes[j].w * glm::cross(c, a) +
                                  planes[k].w * ab) / det;
                bool inside = true;
                for (const dvec4& q : planes)
                    if (glm::dot(dvec3(q), p) + q.w < -slack) {
                        inside = false;
                        break;
                    }
                if (!inside)
                    continue;
                const dvec4 m = to_map * dvec4(p, 1.0);
                lo_x = std::min(lo_x, m.x), lo_y = std::min(lo_y, m.y);
                hi_x = std::max(hi_x, m.x), hi_y = std::max(hi_y, m.y);
                ++corners;
            }
        }
    // Three corners make the least that has an area (a flat receiver is a polygon); fewer means
    // the volumes only touch or miss, or the planes were too close to call: draw everything.
    if (corners < 3)
        return whole;
    return texels_of(lo_x, lo_y, hi_x, hi_y, map_size);
}

texel_rect shadow_footprint(const bounds& b, const mat4& shadow_view_projection, int map_size) {
    const bounds m = b.transformed(shadow_view_projection);
    return texels_of(m.center.x - m.extents.x, m.center.y - m.extents.y, m.center.x + m.extents.x,
                     m.center.y + m.extents.y, map_size);
}

}  // namespace engine
