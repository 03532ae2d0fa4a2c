// The shadow pass leaves out a caster's triangles that cannot write a texel of the band being
// drawn. Leaving out one that does would move a shadow's edge, so the pick is checked against
// the rasterizer's own rule: a texel is written where the triangle holds its centre.
#include "platform/render/shadow_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/render/mesh_shapes.h"

namespace engine {
namespace {

// A mesh of loose triangles, its positions standing for texels.
mesh triangles(const std::vector<vec2>& corners) {
    mesh m;
    for (vec2 c : corners) {
        m.indices.push_back(static_cast<std::uint32_t>(m.positions.size()));
        m.positions.push_back(vec3(c, 0));
    }
    return m;
}

std::vector<vec2> texels_of(const mesh& m) {
    std::vector<vec2> t;
    for (vec3 p : m.positions)
        t.push_back(vec2(p));
    return t;
}

// Whether the closed triangle holds the point: the rasterizer writes no texel whose centre is
// outside it, whichever edges its tie rule gives the centres lying on them, and nothing for a
// triangle without area.
bool holds_centre(vec2 a, vec2 b, vec2 c, vec2 p) {
    auto side = [](vec2 u, vec2 v, vec2 q) {
        return static_cast<double>(v.x - u.x) * (q.y - u.y) - static_cast<double>(v.y - u.y) * (q.x - u.x);
    };
    if (side(a, b, c) == 0)
        return false;
    const double s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

bool writes_in(vec2 a, vec2 b, vec2 c, const texel_rect& r) {
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (holds_centre(a, b, c, {x + 0.5f, y + 0.5f}))
                return true;
    return false;
}

struct pick_case {
    const char* what;
    std::vector<vec2> corners;
    bool kept;
};

TEST(ShadowTriangles, KeepsWhatCanWriteTheRectangleAndDropsWhatCannot) {
    const texel_rect rect{10, 10, 20, 20};
    const pick_case cases[] = {
        {"tiny, between four centres", {{12.6f, 12.6f}, {12.9f, 12.6f}, {12.6f, 12.9f}}, false},
        {"tiny, around a centre", {{12.4f, 12.4f}, {12.7f, 12.4f}, {12.4f, 12.7f}}, true},
        {"a centre exactly on its edge", {{12.5f, 12.0f}, {12.5f, 13.0f}, {12.9f, 12.2f}}, true},
        {"a centre just outside its edge, within the rounding", {{12.52f, 12.0f}, {12.52f, 13.0f}, {12.9f, 12.2f}}, true},
        {"a sliver along a row of centres, a fifth of a texel off", {{10.2f, 12.7f}, {17.8f, 12.7f}, {17.8f, 12.75f}}, false},
        {"wound the other way, around a centre", {{12.4f, 12.4f}, {12.4f, 12.7f}, {12.7f, 12.4f}}, true},
        {"around a centre outside the rectangle", {{9.4f, 12.4f}, {9.7f, 12.4f}, {9.4f, 12.7f}}, false},
        {"a corner twice, on a centre", {{12.5f, 12.5f}, {12.5f, 12.5f}, {13.0f, 12.9f}}, true},
        {"larger than the rectangle", {{-50, -50}, {80, -50}, {-50, 80}}, true},
        {"a long edge from far away", {{-1e6f, 12.0f}, {11.0f, 13.0f}, {11.0f, 12.0f}}, true},
        {"wholly beside the rectangle", {{30, 30}, {40, 30}, {30, 40}}, false},
        {"not a number", {{NAN, 12}, {13, 12}, {12, 13}}, true},
    };
    for (const pick_case& c : cases) {
        mesh m = triangles(c.corners);
        std::vector<std::uint32_t> out{7};  // appended to, not replaced
        const std::size_t n = shadow_triangles_reaching(m, texels_of(m), rect, out);
        EXPECT_EQ(n, c.kept ? 3u : 0u) << c.what;
        ASSERT_EQ(out.size(), 1 + n) << c.what;
        if (c.kept) {
            EXPECT_EQ((std::vector<std::uint32_t>(out.begin() + 1, out.end())), (std::vector<std::uint32_t>{0, 1, 2}))
                << c.what;
        }
    }
}

// Thousands of small triangles at random: none that holds a centre of the rectangle is left
// out, and most of those that hold none are.
TEST(ShadowTriangles, NeverDropsATriangleHoldingACentre) {
    const texel_rect rect{100, 200, 116, 210};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(96, 120), size(0.02f, 3), unit(-1, 1);
    std::vector<vec2> corners;
    for (int i = 0; i < 20000; ++i) {
        const vec2 a{at(rng), at(rng) + 100};
        const float s = size(rng);
        corners.insert(corners.end(), {a, a + s * vec2{unit(rng), unit(rng)}, a + s * vec2{unit(rng), unit(rng)}});
    }
    // Corners on texel centres and half-texels, where ties are decided.
    for (int i = 0; i < 2000; ++i) {
        auto snap = [&](float v) { return std::round(v * 2) / 2; };
        auto side = [&] { return (unit(rng) < 0 ? -0.5f : 0.5f) * static_cast<float>(1 + rng() % 4); };
        const vec2 a{snap(at(rng)), snap(at(rng) + 100)};
        corners.insert(corners.end(), {a, a + vec2{side(), 0}, a + vec2{0, side()}});
    }
    const mesh m = triangles(corners);
    std::vector<std::uint32_t> out;
    shadow_triangles_reaching(m, texels_of(m), rect, out);
    std::vector<bool> kept(corners.size() / 3);
    for (std::size_t i = 0; i < out.size(); i += 3)
        kept[out[i] / 3] = true;
    int writing = 0, idle = 0, idle_dropped = 0;
    for (std::size_t t = 0; t < kept.size(); ++t) {
        if (writes_in(corners[3 * t], corners[3 * t + 1], corners[3 * t + 2], rect)) {
            ++writing;
            EXPECT_TRUE(kept[t]) << "triangle " << t << " writes a texel of the rectangle: " << corners[3*t].x << "," << corners[3*t].y << " " << corners[3*t+1].x << "," << corners[3*t+1].y << " " << corners[3*t+2].x << "," << corners[3*t+2].y;
        } else {
            ++idle;
            idle_dropped += kept[t] ? 0 : 1;
        }
    }
    EXPECT_GT(writing, 1000);
    EXPECT_GT(idle_dropped, idle * 9 / 10);
}

// Of a closed caster only the side facing the light is drawn: the triangles kept are exactly
// those whose outward direction, carried into the map, points back up the light (towards lower
// depth), mirroring matrices included; an open caster or a flattening matrix keeps both sides.
TEST(ShadowTriangles, OfAClosedCasterOnlyTheSideFacingTheLightIsKept) {
    const mat4 turned = glm::rotate(glm::rotate(mat4(1), 0.7f, vec3{1, 0, 0}), 0.4f, vec3{0, 1, 0});
    struct facing_case {
        const char* what;
        mesh_ptr m;
        mat4 local;
        bool both_sides;
    };
    const facing_case cases[] = {
        {"a box turned", shapes::box({1, 2, 3}), turned, false},
        {"a sphere", shapes::sphere(1, 12, 8), turned, false},
        {"a mirrored capsule", shapes::capsule(0.5f, 2, 12, 4), glm::scale(turned, vec3{-1, 1, 1}), false},
        {"a combined shape mirrored twice", shapes::combine({{shapes::cone(), turned}}),
         glm::scale(turned, vec3{-1, -2, 1}), false},
        {"a box flattened", shapes::box(), glm::scale(turned, vec3{1, 0, 1}), true},
        {"an open plane", shapes::plane({2, 2}), turned, true},
    };
    // Into a 2,048-texel map, a few hundred texels across, depth growing with z.
    const mat4 map = glm::scale(mat4(1), vec3{0.1f, 0.1f, 0.05f});
    for (const facing_case& c : cases) {
        SCOPED_TRACE(c.what);
        const mat4 local_to_map = map * c.local;
        std::vector<vec2> t;
        shadow_texel_positions(*c.m, local_to_map, 2048, t);
        std::vector<std::uint32_t> out;
        shadow_triangles_reaching(*c.m, t, {0, 0, 2048, 2048}, out, light_facing_winding(*c.m, local_to_map));
        // The kept triangles come in the mesh's order.
        std::vector<bool> kept(c.m->triangle_count());
        for (std::size_t tri = 0, o = 0; tri < kept.size() && o < out.size(); ++tri)
            if (std::equal(out.begin() + static_cast<std::ptrdiff_t>(o), out.begin() + static_cast<std::ptrdiff_t>(o) + 3,
                           c.m->indices.begin() + static_cast<std::ptrdiff_t>(tri * 3))) {
                kept[tri] = true;
                o += 3;
            }
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(local_to_map)));
        int front = 0;
        for (std::size_t tri = 0; tri < kept.size(); ++tri) {
            const std::uint32_t* i = &c.m->indices[tri * 3];
            const vec3 a = c.m->positions[i[0]], b = c.m->positions[i[1]], d = c.m->positions[i[2]];
            vec3 outward = glm::cross(b - a, d - a);
            if (glm::length(outward) < 1e-6f)
                continue;  // collapsed at a pole: writes nothing either way
            if (glm::dot(outward, a + b + d) < 0)  // every shape here is convex around its origin
                outward = -outward;
            const float towards_depth = (normals * outward).z;
            if (c.both_sides || !std::isfinite(towards_depth)) {
                EXPECT_TRUE(kept[tri]) << "triangle " << tri;
                continue;
            }
            if (std::fabs(towards_depth) < 1e-3f * glm::length(normals * outward))
                continue;  // edge on: either way
            front += towards_depth < 0;
            EXPECT_EQ(kept[tri], towards_depth < 0) << "triangle " << tri;
        }
        if (!c.both_sides) {
            EXPECT_GT(front, 0);
        }
    }
}

TEST(ShadowTriangles, PositionsFollowTheMapTransform) {
    mesh m;
    m.positions = {{0, 0, 0}, {1, -1, 0.5f}, {-1, 1, -0.5f}};
    std::vector<vec2> t;
    shadow_texel_positions(m, glm::translate(mat4(1), vec3{0.5f, 0, 0}), 2048, t);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (vec2{1536, 1024}));
    EXPECT_EQ(t[1], (vec2{2560, 0}));
    EXPECT_EQ(t[2], (vec2{512, 2048}));
}

}  // namespace
}  // namespace engine
