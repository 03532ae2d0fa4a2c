// The cookie level's pieces.

#include "content/scenes/cookie_game_pieces.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "challenge/cookie/CookieNewScript.h"
#include "challenge/cookie/GameCookie.h"
#include "content/kit/scene_kit.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_text.h"

namespace content {
namespace {

using engine::vec2;
using engine::vec3;
using engine::vec4;

constexpr float kPi = 3.14159265f;
// The body reaches from -0.25 to 0, so its underside meets `kTrayTop` in the cookie scene; change
// the two together.
constexpr float kBodyThickness = 0.25f;
constexpr float kGrooveWidth = 0.17f;
constexpr float kShapeGap = 0.05f;      // between the groove and the shape
constexpr float kCrack = 0.9f;          // groove segments shrunk about their centres: the cracks
constexpr float kGrooveTop = 0.05f;
constexpr float kShapeTop = 0.03f;
constexpr float kSunk = -0.02f;         // pieces reach a little into the body below them

constexpr vec4 kHoney{0.78f, 0.5f, 0.2f, 1};
constexpr vec4 kGroove{0.42f, 0.2f, 0.08f, 1};
constexpr vec4 kPale{0.93f, 0.76f, 0.42f, 1};
constexpr vec4 kCounter{1.0f, 0.95f, 0.85f, 1};

// One prism in two forms: the drawn mesh repeats its points for each triangle to keep flat
// normals, while the collision mesh shares two points per corner.
struct Prism {
    engine::mesh_ptr render;
    std::shared_ptr<const engine::collision_mesh> collision;
};

// A flat prism over the convex `outline` (points in the XZ plane), from `bottom` to `top`.
Prism MakePrism(const std::vector<vec3>& outline, float bottom, float top, const std::string& name) {
    engine::mesh m;
    m.name = name;
    // Swaps two corners when the winding disagrees with `normal`, so callers may pass them in
    // either order. Points are not shared between triangles, which keeps the edges sharp.
    const auto tri = [&](vec3 a, vec3 b, vec3 c, vec3 normal) {
        if (engine::dot(engine::cross(b - a, c - a), normal) < 0) std::swap(b, c);
        for (vec3 p : {a, b, c}) {
            m.indices.push_back(static_cast<std::uint32_t>(m.positions.size()));
            m.positions.push_back(p);
            m.normals.push_back(normal);
        }
    };
    const auto at = [](vec3 p, float y) { return vec3{p.x, y, p.z}; };
    const std::size_t n = outline.size();
    // Both faces are fans from the first point, n - 2 triangles each, which is right only for a
    // convex outline.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        tri(at(outline[0], top), at(outline[i], top), at(outline[i + 1], top), engine::vec3_up);
        tri(at(outline[0], bottom), at(outline[i], bottom), at(outline[i + 1], bottom), -engine::vec3_up);
    }
    vec3 centre{0};
    for (vec3 p : outline) centre += p / static_cast<float>(n);
    std::vector<vec3> hull;
    std::vector<std::uint32_t> hullTris;
    for (std::size_t i = 0; i < n; ++i) {
        const vec3 a = outline[i], b = outline[(i + 1) % n];
        vec3 out = engine::normalized(engine::cross(b - a, engine::vec3_up));
        // Testing against the centre makes the normal point outwards whichever way round the
        // outline runs.
        if (engine::dot(out, (a + b) * 0.5f - centre) < 0) out = -out;
        tri(at(a, bottom), at(b, bottom), at(b, top), out);
        tri(at(a, bottom), at(b, top), at(a, top), out);
        // Corner i puts its bottom at index 2i and its top at 2i + 1; the index loop below relies
        // on this order.
        hull.push_back(at(a, bottom));
        hull.push_back(at(a, top));
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The last corner joins back to the first: with n = 4 and i = 3, j is 6 and k is 0.
        const auto j = static_cast<std::uint32_t>(2 * i), k = static_cast<std::uint32_t>(2 * ((i + 1) % n));
        hullTris.insert(hullTris.end(), {j, k, k + 1, j, k + 1, j + 1});
        // The caps fan from points 0 (bottom) and 1 (top), so the first and last corners add none;
        // a quad gets them at i = 1 and 2.
        if (i > 0 && i + 1 < n)
            hullTris.insert(hullTris.end(), {0, j, k, 1, j + 1, k + 1});
    }
    return {engine::finish_mesh(std::move(m)), engine::make_collision_mesh(std::move(hull), std::move(hullTris), name)};
}

// Starts at +Z and turns towards +X. The first point is not repeated at the end, as users of the
// outline close it themselves.
std::vector<vec3> Circle(float radius, int points) {
    std::vector<vec3> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(vec3{radius * std::sin(a), 0, radius * std::cos(a)});
    }
    return out;
}

// The shape's corners, on the middle of its groove.
std::vector<vec3> Corners(CookieShape shape) {
    switch (shape) {
        case CookieShape::Triangle: {
            // Tip away from the viewer.
            std::vector<vec3> c = Circle(1.25f, 3);
            // Corners at z = 1.25 and -0.625 become 1.05 and -0.825. The origin must stay inside
            // the shape, because `Miter` and `AddCookie` tell outwards from inwards by it.
            for (vec3& p : c) p.z -= 0.2f;
            return c;
        }
        case CookieShape::Square: return {{-0.85f, 0, -0.85f}, {-0.85f, 0, 0.85f}, {0.85f, 0, 0.85f}, {0.85f, 0, -0.85f}};
        case CookieShape::Circle: break;
    }
    return Circle(0.95f, 12);
}

// Gives 12 groove pieces for the circle (12 sides of one), 9 for the triangle and 12 for the
// square (3 per side).
int SegmentsPerSide(CookieShape shape) { return shape == CookieShape::Circle ? 1 : 3; }

// The outward offset at corner `i` of a convex polygon that keeps a band of unit half-width
// along both its sides.
vec3 Miter(const std::vector<vec3>& corners, std::size_t i) {
    const std::size_t n = corners.size();
    const auto outward = [&](vec3 a, vec3 b) {
        vec3 o = engine::normalized(engine::cross(b - a, engine::vec3_up));
        return engine::dot(o, (a + b) * 0.5f) < 0 ? -o : o;
    };
    // Adding n before taking 1 keeps the unsigned index from wrapping at corner 0.
    const vec3 before = outward(corners[(i + n - 1) % n], corners[i]);
    const vec3 after = outward(corners[i], corners[(i + 1) % n]);
    const vec3 mid = engine::normalized(before + after);
    // Stretches the mitre so that its reach across each side is exactly 1. At a square's corner it
    // is (±1, 0, ±1), of length 1.41, so scaling it by the half-width keeps the band even.
    return mid / engine::dot(mid, after);
}

engine::object& AddPiece(engine::world& w, engine::object& cookie, const std::string& name,
                         const std::vector<vec3>& outline, float top, const engine::material_ptr& material,
                         StateSelected kind, bool moves) {
    vec3 centre{0};
    for (vec3 p : outline) centre += p / static_cast<float>(outline.size());
    // A pushed piece goes along its own +X+Z: turn that outwards.
    engine::quat turn = engine::quat_identity;
    // A piece centred on the cookie, such as the circle's pale shape, has no outward direction,
    // and normalising a near-zero vector would give a useless turn.
    if (moves && engine::magnitude(centre) > 1e-3f)
        turn = engine::from_to_rotation(engine::normalized(vec3{1, 0, 1}), engine::normalized(centre));
    const engine::quat back = glm::inverse(turn);
    std::vector<vec3> local;
    // Undoes the turn and the offset in the points, so that the object's own position and rotation
    // bring them back to exactly where the outline was given.
    for (vec3 p : outline) local.push_back(back * (p - centre));

    engine::object& o = w.create_object(name, &cookie);
    o.transform().set_local_position(centre);
    o.transform().set_local_rotation(turn);
    // The body goes down its full thickness, while the pieces on it start just under its top face.
    const Prism prism = MakePrism(local, moves ? kSunk : -kBodyThickness, top, name);
    o.add_component<engine::mesh_renderer>(prism.render, material);
    if (moves) o.add_component<engine::rigid_body>().is_kinematic = true;
    o.add_component<engine::mesh_collider>().mesh = prism.collision;
    o.add_component<CookieNewScript>().ValueObjectPuzzle = kind;
    return o;
}

}  // namespace

const char* CookieShapeName(CookieShape shape) {
    switch (shape) {
        case CookieShape::Triangle: return "triangle";
        case CookieShape::Square: return "square";
        case CookieShape::Circle: break;
    }
    return "circle";
}

// Uses the same corners and side split as the loop in `AddCookie`, so the count follows any change
// to either helper.
int CookieEdgePieces(CookieShape shape) {
    return static_cast<int>(Corners(shape).size()) * SegmentsPerSide(shape);
}

GameCookie& AddCookie(engine::world& w, engine::object& controller, CookieShape shape, int number, int of) {
    engine::object& o = w.create_object("Cookie " + std::to_string(number), &controller);
    auto& cookie = o.add_component<GameCookie>();

    AddPiece(w, o, "Body", Circle(cookie_radius, 40), 0, kit::Material(w, "CookieHoney", kHoney),
             StateSelected::Default, false);

    // The groove: the band along the shape's outline, cut into segments.
    const std::vector<vec3> corners = Corners(shape);
    const int perSide = SegmentsPerSide(shape);
    const float half = kGrooveWidth * 0.5f;
    // Runs on across the sides, so a square's pieces are "Edge 0" to "Edge 11".
    int edge = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t j = (i + 1) % corners.size();
        const vec3 miterA = Miter(corners, i), miterB = Miter(corners, j);
        const vec3 side = corners[j] - corners[i];
        vec3 normal = engine::normalized(engine::cross(side, engine::vec3_up));
        if (engine::dot(normal, corners[i] + side * 0.5f) < 0) normal = -normal;
        for (int s = 0; s < perSide; ++s) {
            const float t0 = static_cast<float>(s) / static_cast<float>(perSide);
            const float t1 = static_cast<float>(s + 1) / static_cast<float>(perSide);
            // Along a straight side the band's edges are parallel; at the corners they meet mitred.
            const vec3 p0 = corners[i] + side * t0, p1 = corners[i] + side * t1;
            // Only the ends of a side use the mitre; the cuts between go straight across. The
            // circle has one segment per side, so both its ends are mitred.
            const vec3 off0 = (s == 0 ? miterA : normal) * half, off1 = (s + 1 == perSide ? miterB : normal) * half;
            // Inner, outer, outer, inner: the points go round the quad, as `MakePrism` needs.
            // Crossing them would fold it.
            std::vector<vec3> quad = {p0 - off0, p0 + off0, p1 + off1, p1 - off1};
            const vec3 mid = (p0 + p1) * 0.5f;
            // On the square a middle segment of 0.567 shrinks to 0.51, which leaves a crack of
            // about 0.057 to each neighbour.
            for (vec3& q : quad) q = mid + (q - mid) * kCrack;
            engine::object& piece = AddPiece(w, o, "Edge " + std::to_string(edge++), quad, kGrooveTop,
                                             kit::Material(w, "CookieGroove", kGroove), StateSelected::WinPuzzle, true);
            cookie.WinList.emplace_back(&piece);
        }
    }

    // The shape inside the groove: break it and the cookie is lost.
    std::vector<vec3> inside;
    if (shape == CookieShape::Circle) {
        // 0.95 repeats the circle's radius in `Corners` and must change with it. The result is
        // 0.815. The groove's straight sides come in to 0.95 * cos 15° - 0.085 = 0.833 at their
        // middles, so the round shape still clears them.
        inside = Circle(0.95f - half - kShapeGap, 36);
    } else {
        // Moves each corner in along its mitre, so every side keeps the same gap: the square's
        // 0.85 becomes 0.715.
        for (std::size_t i = 0; i < corners.size(); ++i) inside.push_back(corners[i] - Miter(corners, i) * (half + kShapeGap));
    }
    AddPiece(w, o, "Shape", inside, kShapeTop, kit::Material(w, "CookiePale", kPale), StateSelected::LosePuzzle, true);

    engine::object& counter = w.create_object("Counter", &o);
    // Half a unit beyond the rim on +Z, the side away from the scene's camera.
    counter.transform().set_local_position(vec3{0, 0.35f, cookie_radius + 0.5f});
    auto& label = counter.add_component<engine::world_text>(std::to_string(number) + " / " + std::to_string(of));
    label.set_size(0.45f);
    label.set_color(kCounter);
    label.set_face_camera(true);
    return cookie;
}

}  // namespace content
