/*
 * Draws a figure into a square picture on the CPU, with no camera involved. It first gathers the
 * triangles of the enabled renderers in world space and grows a box round them, which later sets
 * the scale and centre of the view. The backdrop goes into the pixel buffer first and the
 * triangles are painted over it through a depth buffer, so their order matters only at equal
 * depths. With no triangles, the backdrop alone becomes the sprite.
 */
#include "content/models/portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content::models {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

struct triangle {
    vec3 p[3];
    vec4 color;
};

// Twice the signed area of a, b, c: (0,0), (4,0), (0,3) gives -12, and swapping two points flips
// the sign. Dividing by the whole triangle's value cancels the sign, so both windings work.
float Edge(vec2 a, vec2 b, vec2 c) { return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x); }

}  // namespace

engine::ui::sprite_ptr paint_portrait(engine::object& root, int size, vec4 backdrop) {
    // The lower limit keeps `c` above zero, as the backdrop divides by it; the upper one bounds
    // both buffers.
    size = std::clamp(size, 16, 512);
    std::vector<triangle> tris;
    engine::bounds box;
    bool first = true;
    for (engine::mesh_renderer* r : root.get_components_in_children<engine::mesh_renderer>()) {
        if (!r->enabled() || !r->mesh()) continue;
        const engine::mesh& m = *r->mesh();
        const engine::mat4 to_world = r->object().transform().local_to_world();
        const auto& materials = r->shared_materials();
        for (std::size_t s = 0; s < m.submeshes.size(); ++s) {
            // A mesh with more submeshes than materials reuses the last material: with 2
            // materials, submesh 2 takes index 1.
            const vec4 color =
                materials.empty() ? vec4{0.6f, 0.6f, 0.6f, 1} : materials[std::min(s, materials.size() - 1)]->color();
            const engine::submesh& sm = m.submeshes[s];
            for (std::uint32_t i = sm.first_index; i + 2 < sm.first_index + sm.index_count; i += 3) {
                triangle t;
                for (int k = 0; k < 3; ++k) {
                    t.p[k] = vec3(to_world * vec4(m.positions[m.indices[i + static_cast<std::uint32_t>(k)]], 1));
                    const engine::bounds point{t.p[k], vec3{0}};
                    // The first point replaces the default box, so that only the figure's own
                    // points count in the fit.
                    if (first) box = point;
                    else box.encapsulate(point);
                    first = false;
                }
                t.color = color;
                tris.push_back(t);
            }
        }
    }

    const int n = size;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n * n * 4), 0);
    const float c = (n - 1) * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x - c, y - c) / c;
            // Full up to d = 0.3, down to 0.3 at the middle of a side (d = 1) and zero in the
            // corners (d = 1.41), times the backdrop's own alpha.
            const float a = std::clamp(1.3f - d, 0.0f, 1.0f) * backdrop.w;
            const float shade = 0.75f + 0.25f * (1.0f - static_cast<float>(y) / static_cast<float>(n));
            std::uint8_t* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::clamp(backdrop[k] * shade, 0.0f, 1.0f) * 255);
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    if (!tris.empty()) {
        // Seen from the front, the figure's left (-X) is on the picture's right.
        // A bust: the upper part of the figure, where the characters differ most.
        const vec3 lo = box.min(), hi = box.max();
        // A figure from y = 0 to 2 is cut at 0.76, so 1.24 units of height have to fit, or its
        // width if that is larger, plus 8 % of margin.
        const float bottom = hi.y - 0.62f * (hi.y - lo.y);
        const float span = std::max(hi.x - lo.x, hi.y - bottom) * 1.08f;
        const float scale = span > 0 ? static_cast<float>(n) / span : 1.0f;
        const vec2 mid{(lo.x + hi.x) * 0.5f, (bottom + hi.y) * 0.5f};
        auto project = [&](vec3 p) { return vec2{c - (p.x - mid.x) * scale, c - (p.y - mid.y) * scale}; };
        // Larger z is nearer, so minus infinity lets the first triangle on a pixel win.
        std::vector<float> depth(static_cast<std::size_t>(n * n), -std::numeric_limits<float>::infinity());
        const vec3 light = glm::normalize(vec3{-0.4f, 0.6f, 0.7f});
        for (const triangle& t : tris) {
            vec3 normal = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
            const float len = glm::length(normal);
            if (len < 1e-9f) continue;
            normal /= len;
            // `abs` lights both sides of a triangle alike, whatever its winding; the result runs
            // from 0.45 to 1.
            const float lit = 0.45f + 0.55f * std::max(0.0f, std::abs(glm::dot(normal, light)));
            const vec2 a = project(t.p[0]), b = project(t.p[1]), q = project(t.p[2]);
            const float area = Edge(a, b, q);
            // A triangle seen edge-on covers no area, and the weights below divide by it.
            if (std::abs(area) < 1e-6f) continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, q.x}))));
            const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, q.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, q.y}))));
            const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, q.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const vec2 s{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    const float w0 = Edge(b, q, s) / area, w1 = Edge(q, a, s) / area, w2 = Edge(a, b, s) / area;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    const float z = w0 * t.p[0].z + w1 * t.p[1].z + w2 * t.p[2].z;
                    float& dz = depth[static_cast<std::size_t>(y * n + x)];
                    if (z <= dz) continue;
                    dz = z;
                    std::uint8_t* p = &px[static_cast<std::size_t>((y * n + x) * 4)];
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<std::uint8_t>(std::clamp(t.color[k] * lit, 0.0f, 1.0f) * 255);
                    p[3] = 255;
                }
        }
    }
    return engine::ui::sprite::create(n, n, std::move(px), vec4{0}, root.name() + " portrait");
}

}  // namespace content::models
