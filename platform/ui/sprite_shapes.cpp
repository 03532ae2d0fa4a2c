/*
 * Draws sprites from signed distance functions. Each public function clamps its arguments, builds
 * a key from them and asks cached for the sprite; on a miss, rasterise samples the shape at every
 * pixel centre and turns distance into alpha. Clamping before the key is built lets requests that
 * end up the same size share one sprite.
 */
#include "platform/ui/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace engine::ui {
namespace {

// Signed distances in pixels (negative inside), with y up and the origin at the centre.
using shape = std::function<float(vec2)>;

float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

// Measures to a box shrunk by the radius, then takes the radius off, which rounds the corners. For
// half size 10, radius 2 and a point at (12, 0), q is (4, -8) and the distance 4 - 2 = 2. The
// std::min term supplies the negative distance inside.
float box(vec2 p, vec2 c, vec2 half, float radius) {
    vec2 q = glm::abs(p - c) - half + vec2{radius};
    return glm::length(glm::max(q, vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segment(vec2 p, vec2 a, vec2 b, float thickness) {
    vec2 pa = p - a, ba = b - a;
    // The position of the nearest point along the segment, held to 0..1 so that the ends come out
    // round. The small floor avoids dividing by zero when both ends coincide.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - thickness * 0.5f;
}

/// Any simple polygon: distance to the nearest edge, negative inside (even-odd rule).
float polygon(vec2 p, const std::vector<vec2>& v) {
    // Needs at least one vertex. Distances stay squared through the loop so that a single root at
    // the end is enough.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        vec2 e = v[j] - v[i], w = p - v[i];
        vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts edges crossed by a ray running towards +x. The first test holds only when the
        // ends lie on different sides of p.y, so the division is never by zero, and a vertex level
        // with the ray is not counted twice.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

float unite(float a, float b) { return std::min(a, b); }
// Keeps what is inside a and outside b.
float subtract(float a, float b) { return std::max(a, -b); }

sprite_ptr rasterise(int size, const shape& sdf, vec4 border, const char* name) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Row 0 is the top; shapes are written with y up.
            vec2 p{static_cast<float>(x) + 0.5f - half, half - (static_cast<float>(y) + 0.5f)};
            // Spreads the edge over one pixel: distance -0.5 is opaque, 0 is half covered and 0.5
            // is clear. At 0.25 the coverage is 0.25 and the alpha 64.
            float coverage = std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
            std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            // Clear pixels are white as well, so filtering across an edge mixes in no dark colour.
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    return sprite::create(size, size, std::move(px), border, name);
}

// The returned functions capture u by value, so they stay valid after this call. A 64 pixel icon
// has s = 32 and u = 25.6.
shape icon_shape(icon which, float s) {
    // `s` is half the square; icons keep a small margin inside it.
    const float u = s * 0.8f;
    switch (which) {
        case icon::play:
            return [u](vec2 p) { return polygon(p, {{-0.6f * u, -0.8f * u}, {-0.6f * u, 0.8f * u}, {0.8f * u, 0}}); };
        case icon::pause:
            return [u](vec2 p) {
                return unite(box(p, {-0.4f * u, 0}, {0.2f * u, 0.8f * u}, 0.06f * u),
                             box(p, {0.4f * u, 0}, {0.2f * u, 0.8f * u}, 0.06f * u));
            };
        case icon::gear:
            return [u](vec2 p) {
                float d = circle(p, vec2{0}, 0.68f * u);
                for (int k = 0; k < 8; ++k) {
                    float a = glm::radians(45.0f * static_cast<float>(k));
                    vec2 dir{std::cos(a), std::sin(a)};
                    // Turns the point into the tooth's own frame, so one box serves all eight
                    // teeth. It reaches from 0.6u to u and overlaps the 0.68u disc, leaving no
                    // gap.
                    vec2 local{glm::dot(p, dir), glm::dot(p, vec2{-dir.y, dir.x})};
                    d = unite(d, box(local, {0.8f * u, 0}, {0.2f * u, 0.14f * u}, 0.04f * u));
                }
                // The hole is cut last; cut earlier, a later union could fill part of it.
                return subtract(d, circle(p, vec2{0}, 0.3f * u));
            };
        case icon::coin:
            return [u](vec2 p) {
                // The rim covers 0.82u to u and the inner disc ends at 0.68u, which leaves a clear
                // ring between them.
                float rim = subtract(circle(p, vec2{0}, u), circle(p, vec2{0}, 0.82f * u));
                return unite(rim, circle(p, vec2{0}, 0.68f * u));
            };
        case icon::star:
            return [u](vec2 p) {
                std::vector<vec2> v;
                for (int k = 0; k < 10; ++k) {
                    float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
                    // Outer and inner radii alternate every 36 degrees, starting with a tip
                    // pointing straight up.
                    float r = k % 2 == 0 ? u : 0.42f * u;
                    v.push_back({std::cos(a) * r, std::sin(a) * r});
                }
                return polygon(p, v);
            };
        case icon::check:
            return [u](vec2 p) {
                return unite(segment(p, {-0.7f * u, 0}, {-0.2f * u, -0.55f * u}, 0.28f * u),
                             segment(p, {-0.2f * u, -0.55f * u}, {0.75f * u, 0.6f * u}, 0.28f * u));
            };
        case icon::cross:
            return [u](vec2 p) {
                return unite(segment(p, {-0.65f * u, -0.65f * u}, {0.65f * u, 0.65f * u}, 0.28f * u),
                             segment(p, {-0.65f * u, 0.65f * u}, {0.65f * u, -0.65f * u}, 0.28f * u));
            };
        case icon::arrow:
            return [u](vec2 p) {
                // The shaft ends at 0.3u, past the head's base at 0.15u, so the two parts join
                // without a seam.
                float shaft = box(p, {-0.25f * u, 0}, {0.55f * u, 0.14f * u}, 0);
                return unite(shaft, polygon(p, {{0.15f * u, -0.6f * u}, {0.15f * u, 0.6f * u}, {0.85f * u, 0}}));
            };
        case icon::lock:
            return [u](vec2 p) {
                float body = box(p, {0, -0.35f * u}, {0.65f * u, 0.5f * u}, 0.1f * u);
                // The absolute value turns the circle's outline into a band, here from 0.28u to
                // 0.48u.
                float ring = std::abs(circle(p, {0, 0.25f * u}, 0.38f * u)) - 0.1f * u;
                // Above the ring's centre the shackle is an arc; below it, two straight legs of
                // the same width run down into the body, whose top is at 0.15u.
                float shackle = p.y >= 0.25f * u ? ring
                                                 : unite(box(p, {-0.38f * u, 0.1f * u}, {0.1f * u, 0.2f * u}, 0),
                                                         box(p, {0.38f * u, 0.1f * u}, {0.1f * u, 0.2f * u}, 0));
                float keyhole = unite(circle(p, {0, -0.28f * u}, 0.12f * u), box(p, {0, -0.5f * u}, {0.05f * u, 0.18f * u}, 0));
                return subtract(unite(body, shackle), keyhole);
            };
    }
    // Reached only for a value outside the enum. A constant distance of 1 gives no coverage, so
    // the sprite is fully clear.
    return [](vec2) { return 1.0f; };
}

int clamp_size(int size) { return std::clamp(size, 4, 512); }

using sprite_key = std::tuple<int, int, int>;  // kind, then two sizes

// The first number of the key keeps the kinds apart: 0 for rounded squares, 1 for circles, 2 and
// up for icons. A new kind needs a number that no icon can reach. Entries are never removed, so
// each sprite lives as long as the map.
sprite_ptr cached(const sprite_key& key, const std::function<sprite_ptr()>& make) {
    static std::map<sprite_key, sprite_ptr> made;
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    return made.emplace(key, make()).first->second;
}

}  // namespace

sprite_ptr rounded_rect_sprite(int radius, int size) {
    size = clamp_size(size);
    // Runs after the size is clamped because the limit depends on it: radius 40 at size 64 becomes
    // 32.
    radius = std::clamp(radius, 0, size / 2);
    return cached({0, radius, size}, [&] {
        const float h = static_cast<float>(size) * 0.5f, r = static_cast<float>(radius);
        return rasterise(size, [h, r](vec2 p) { return box(p, vec2{0}, vec2{h}, r); }, vec4{r}, "rounded_rect");
    });
}

sprite_ptr circle_sprite(int diameter) {
    diameter = clamp_size(diameter);
    return cached({1, diameter, 0}, [&] {
        const float r = static_cast<float>(diameter) * 0.5f;
        // The radius is half a pixel short, so the soft edge fades to nothing exactly at the
        // sprite's border and is not cut off.
        return rasterise(diameter, [r](vec2 p) { return circle(p, vec2{0}, r - 0.5f); }, vec4{0}, "circle");
    });
}

sprite_ptr icon_sprite(icon which, int size) {
    size = clamp_size(size);
    return cached({2 + static_cast<int>(which), size, 0}, [&] {
        return rasterise(size, icon_shape(which, static_cast<float>(size) * 0.5f), vec4{0}, "icon");
    });
}

}  // namespace engine::ui
