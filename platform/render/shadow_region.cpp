#include "platform/render/shadow_region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_access.hpp>

namespace engine {
namespace {

// Each tap of the lit shader's filter sits half a texel off the point and blends the 2 x 2
// texels around it, so a point reads up to a texel and a half from where it falls; two
// texels' margin keeps rounding on the safe side.
constexpr int kFilterReach = 2;
// Bands the region is cut into: a wedge loses most of the corners its bounding box would draw,
// while small casters still fall in one band and are drawn once.
constexpr int kBands = 4;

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

int clamp_texel(double t, int size) {
    return static_cast<int>(std::clamp(t, 0.0, static_cast<double>(size)));
}

texel_rect texels_of(double lo_x, double lo_y, double hi_x, double hi_y, int size) {
    return {clamp_texel(std::floor(lo_x) - kFilterReach, size), clamp_texel(std::floor(lo_y) - kFilterReach, size),
            clamp_texel(std::ceil(hi_x) + kFilterReach, size), clamp_texel(std::ceil(hi_y) + kFilterReach, size)};
}

double to_texel(double ndc, int size) {
    return (ndc * 0.5 + 0.5) * size;
}

using point = glm::dvec2;

double cross(point o, point a, point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Anticlockwise, without repeated or collinear points.
std::vector<point> convex_hull(std::vector<point> p) {
    std::sort(p.begin(), p.end(), [](point a, point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<point> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    h.resize(k > 1 ? k - 1 : k);
    return h;
}

// How far the polygon reaches along x between the rows lo and hi; false when it misses them.
bool x_extent(const std::vector<point>& hull, double lo, double hi, double& min_x, double& max_x) {
    min_x = std::numeric_limits<double>::max();
    max_x = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        point a = hull[i], b = hull[(i + 1) % hull.size()];
        auto take = [&](double x) {
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
        };
        if (a.y >= lo && a.y <= hi)
            take(a.x);
        for (double row : {lo, hi})
            if ((a.y < row) != (b.y < row))
                take(a.x + (b.x - a.x) * (row - a.y) / (b.y - a.y));
    }
    return min_x <= max_x;
}

}  // namespace

std::vector<texel_rect> shadow_region(const mat4& view_projection, const bounds& lit,
                                      const mat4& shadow_view_projection, int map_size) {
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
    std::vector<point> seen;  // the corners seen along the light, in texels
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
                seen.push_back({to_texel(m.x, map_size), to_texel(m.y, map_size)});
            }
        }
    // Three corners make the least that has an area (a flat receiver is a polygon); fewer means
    // the volumes only touch or miss, or the planes were too close to call: draw everything.
    std::vector<point> hull = seen.size() >= 3 ? convex_hull(seen) : std::vector<point>{};
    if (hull.size() < 3)
        return {whole};

    double lo_y = hull[0].y, hi_y = hull[0].y;
    for (point p : hull)
        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    const int first = clamp_texel(std::floor(lo_y) - kFilterReach, map_size);
    const int last = clamp_texel(std::ceil(hi_y) + kFilterReach, map_size);
    std::vector<texel_rect> bands;
    for (int b = 0; b < kBands; ++b) {
        const int y0 = first + (last - first) * b / kBands, y1 = first + (last - first) * (b + 1) / kBands;
        double min_x = 0, max_x = 0;
        // The rows y0 .. y1 are read from points up to the filter's reach beyond them.
        if (y1 <= y0 || !x_extent(hull, y0 - kFilterReach, y1 + kFilterReach, min_x, max_x))
            continue;
        texel_rect r{clamp_texel(std::floor(min_x) - kFilterReach, map_size), y0,
                     clamp_texel(std::ceil(max_x) + kFilterReach, map_size), y1};
        if (!r.empty())
            bands.push_back(r);
    }
    return bands;
}

texel_rect shadow_footprint(const bounds& b, const mat4& shadow_view_projection, int map_size) {
    const bounds m = b.transformed(shadow_view_projection);
    return texels_of(to_texel(m.center.x - m.extents.x, map_size), to_texel(m.center.y - m.extents.y, map_size),
                     to_texel(m.center.x + m.extents.x, map_size), to_texel(m.center.y + m.extents.y, map_size),
                     map_size);
}

bool overlaps_any(const texel_rect& r, const std::vector<texel_rect>& rects) {
    return std::any_of(rects.begin(), rects.end(), [&](const texel_rect& o) { return r.overlaps(o); });
}

}  // namespace engine
