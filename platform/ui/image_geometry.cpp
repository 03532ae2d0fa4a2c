/*
 * Turns an image's settings into textured triangles. add_image picks a builder by the image's
 * type, and the builders append to the caller's list through one mapping that derives texture
 * coordinates from a point's place in the area. clip_triangles can then cut the tail of that list
 * from an index the caller noted before adding.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::ui {
namespace {

// Maps by proportion: for an area 100 high and v running from 1 to 0, a point 25 up gets v 0.75.
// An axis of zero size takes the coordinate at the min corner instead of dividing by zero.
vec2 uv_at(const rect& area, const rect& uv, vec2 p) {
    vec2 size = area.size();
    vec2 t{size.x != 0 ? (p.x - area.min.x) / size.x : 0, size.y != 0 ? (p.y - area.min.y) / size.y : 0};
    return uv.min + t * (uv.max - uv.min);
}

void add_mapped_triangle(const rect& area, const rect& uv, vec2 a, vec2 b, vec2 c, triangle_list& out) {
    for (vec2 p : {a, b, c}) out.push_back({p, uv_at(area, uv, p)});
}

/// A point on the border of the square [-1, 1]^2 in the direction `degrees`.
vec2 square_border(float degrees) {
    float r = glm::radians(degrees);
    vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the unit vector out to the square: 45 degrees gives
    // (1, 1). That component is at least about 0.7, so this never divides by zero.
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}

float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

struct clip_edge {
    int axis;
    float at;
    bool keep_above;
    float distance(vec2 p) const { return keep_above ? p[axis] - at : at - p[axis]; }
};

std::vector<geometry_point> clip_polygon(std::vector<geometry_point> poly, const rect& clip) {
    const std::array<clip_edge, 4> edges{{{0, clip.min.x, true}, {0, clip.max.x, false},
                                          {1, clip.min.y, true}, {1, clip.max.y, false}}};
    std::vector<geometry_point> next;
    // Each pass cuts the polygon by one side and feeds the result to the next; points exactly on a
    // side are kept.
    for (const clip_edge& e : edges) {
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const geometry_point& a = poly[i];
            const geometry_point& b = poly[(i + 1) % poly.size()];
            float da = e.distance(a.position), db = e.distance(b.position);
            if (da >= 0) next.push_back(a);
            if ((da >= 0) != (db >= 0)) {
                // The two distances differ in sign here, so the divisor is not zero; 3 inside and
                // 1 outside gives t = 0.75.
                float t = da / (da - db);
                next.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
            }
        }
        poly.swap(next);
        if (poly.empty()) break;
    }
    return poly;
}

}  // namespace

void add_quad(const rect& area, const rect& uv, triangle_list& out) {
    vec2 a = area.min, b{area.max.x, area.min.y}, c = area.max, d{area.min.x, area.max.y};
    add_mapped_triangle(area, uv, a, b, c, out);
    add_mapped_triangle(area, uv, a, c, d, out);
}

void add_sliced(const rect& area, const rect& uv, vec4 border, vec4 uv_border, triangle_list& out) {
    vec2 size = area.size();
    float l = border.x, b = border.y, r = border.z, t = border.w;
    // Borders of 30 and 10 on a width of 20 shrink by 0.5 to 15 and 5, leaving no middle. Their
    // texture fractions stay, so the whole border is squeezed rather than cropped.
    if (l + r > size.x && l + r > 0) {
        float k = size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > size.y && b + t > 0) {
        float k = size.y / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {area.min.x, area.min.x + l, area.max.x - r, area.max.x};
    const float ys[4] = {area.min.y, area.min.y + b, area.max.y - t, area.max.y};
    const float us[4] = {uv.min.x, glm::mix(uv.min.x, uv.max.x, uv_border.x), glm::mix(uv.min.x, uv.max.x, 1 - uv_border.z),
                         uv.max.x};
    const float vs[4] = {uv.min.y, glm::mix(uv.min.y, uv.max.y, uv_border.y), glm::mix(uv.min.y, uv.max.y, 1 - uv_border.w),
                         uv.max.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Collapsed cells add nothing, so a zero border means fewer than nine quads; the
            // negated tests also drop NaN edges.
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            add_quad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}}, out);
        }
}

void add_linear_fill(const rect& area, const rect& uv, int axis, bool from_min, float amount, triangle_list& out) {
    // std::clamp would let NaN through, so non-finite amounts, infinity included, become 0 and
    // draw nothing.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0 || axis < 0 || axis > 1) return;
    rect part = area;
    float length = area.size()[axis] * amount;
    if (from_min)
        part.max[axis] = area.min[axis] + length;
    else
        part.min[axis] = area.max[axis] - length;
    // Coordinates come from the whole area, so the sprite is uncovered, not squeezed: 0.25 of an
    // area spanning x 0 to 200, from the left, covers x 0 to 50 and u 0 to 0.25.
    add_quad(part, {uv_at(area, uv, part.min), uv_at(area, uv, part.max)}, out);
}

void add_radial_fill(const rect& area, const rect& uv, fill_origin start, bool clockwise, float amount,
                     triangle_list& out) {
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0) return;
    const float start_angle = start == fill_origin::right ? 0.0f
                              : start == fill_origin::top ? 90.0f
                              : start == fill_origin::left ? 180.0f
                                                           : 270.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    // Offsets along the sweep: the start, every corner passed, the end.
    std::vector<float> offsets{0};
    // Without a point at each corner passed, a triangle would cut straight across it. From the
    // right edge counter-clockwise, amount 0.25 sweeps 90 degrees and passes the corner at 45,
    // giving two triangles.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float off = wrap360(dir * (corner - start_angle));
        if (off > 0 && off < sweep) offsets.push_back(off);
    }
    std::sort(offsets.begin(), offsets.end());
    // Added after the sort because every kept offset is smaller; a corner exactly at the end was
    // left out, which avoids an empty triangle.
    offsets.push_back(sweep);
    const vec2 c = area.center(), half = area.size() * 0.5f;
    auto at = [&](float off) { return c + square_border(start_angle + dir * off) * half; };
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        add_mapped_triangle(area, uv, c, at(offsets[i]), at(offsets[i + 1]), out);
}

void add_image(const image& img, const rect& area, triangle_list& out) {
    const rect uv = whole_sprite_uv;
    const sprite* s = img.sprite().get();
    switch (img.type) {
        case image_type::simple: add_quad(area, uv, out); break;
        case image_type::sliced: {
            if (!s) {
                add_quad(area, uv, out);
                break;
            }
            vec4 px = s->border();
            float k = std::isfinite(img.border_scale) && img.border_scale > 0 ? img.border_scale : 1.0f;
            // Fractions use the unscaled border: 16 pixels of a 64 pixel wide sprite is 0.25
            // whatever the scale, while a scale of 2 draws it 32 units wide.
            vec4 fractions{px.x / static_cast<float>(s->width()), px.y / static_cast<float>(s->height()),
                           px.z / static_cast<float>(s->width()), px.w / static_cast<float>(s->height())};
            add_sliced(area, uv, px * k, fractions, out);
            break;
        }
        case image_type::filled:
            switch (img.fill) {
                case fill_method::horizontal:
                    add_linear_fill(area, uv, 0, img.fill_start != fill_origin::right, img.fill_amount(), out);
                    break;
                case fill_method::vertical:
                    add_linear_fill(area, uv, 1, img.fill_start != fill_origin::top, img.fill_amount(), out);
                    break;
                case fill_method::radial_360:
                    add_radial_fill(area, uv, img.fill_start, img.fill_clockwise, img.fill_amount(), out);
                    break;
            }
            break;
    }
}

void clip_triangles(triangle_list& tris, std::size_t first, const rect& clip) {
    triangle_list kept;
    for (std::size_t i = first; i + 2 < tris.size(); i += 3) {
        rect box{glm::min(glm::min(tris[i].position, tris[i + 1].position), tris[i + 2].position),
                 glm::max(glm::max(tris[i].position, tris[i + 1].position), tris[i + 2].position)};
        if (box.min.x >= clip.min.x && box.min.y >= clip.min.y && box.max.x <= clip.max.x && box.max.y <= clip.max.y) {
            kept.insert(kept.end(), tris.begin() + static_cast<std::ptrdiff_t>(i),
                        tris.begin() + static_cast<std::ptrdiff_t>(i + 3));
            continue;
        }
        if (!(box.max.x > clip.min.x && box.min.x < clip.max.x && box.max.y > clip.min.y && box.min.y < clip.max.y))
            continue;
        std::vector<geometry_point> poly = clip_polygon({tris[i], tris[i + 1], tris[i + 2]}, clip);
        // The cut piece is convex, so a fan from its first point covers it: five points give three
        // triangles, fewer than three give none.
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) kept.insert(kept.end(), {poly[0], poly[k], poly[k + 1]});
    }
    tris.resize(first);
    tris.insert(tris.end(), kept.begin(), kept.end());
}

float triangle_area(const triangle_list& tris, std::size_t first) {
    float sum = 0;
    for (std::size_t i = first; i + 2 < tris.size(); i += 3) {
        vec2 a = tris[i + 1].position - tris[i].position, b = tris[i + 2].position - tris[i].position;
        // Taking the absolute value makes winding irrelevant; overlapping triangles are each
        // counted in full.
        sum += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

}  // namespace engine::ui
