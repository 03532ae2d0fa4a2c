#include "platform/nav/nav_mesh_source.h"

namespace engine {

void nav_mesh_source::add_triangle(vec3 a, vec3 b, vec3 c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

namespace {
// One face of four corners given clockwise as seen from the side it faces.
void add_quad(nav_mesh_source& s, vec3 a, vec3 b, vec3 c, vec3 d) {
    s.add_triangle(a, b, c);
    s.add_triangle(a, c, d);
}
}  // namespace

void nav_mesh_source::add_plane(vec3 center, vec2 size) {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // Seen from above (x right, z up the screen): back-left, front-left, front-right, back-right.
    add_quad(*this, center + vec3{-hx, 0, -hz}, center + vec3{-hx, 0, hz}, center + vec3{hx, 0, hz},
             center + vec3{hx, 0, -hz});
}

void nav_mesh_source::add_box(vec3 center, vec3 size) {
    const vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return center + vec3{x * h.x, y * h.y, z * h.z}; };
    add_quad(*this, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));      // top (+y)
    add_quad(*this, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom (-y)
    add_quad(*this, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));      // front (+z)
    add_quad(*this, p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1));  // back (-z)
    add_quad(*this, p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1));      // right (+x)
    add_quad(*this, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));  // left (-x)
    solids.push_back({center, size});
}

}  // namespace engine
