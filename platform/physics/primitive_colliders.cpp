/*
 * Turns the sizes of box, sphere and capsule colliders into Bullet shapes and into world bounds.
 * build() repairs the sizes, applies the scale and hands the new shape to the holder, while
 * frame_bounds() works out the surrounding box without making a shape. Scale axes may be negative
 * or zero, so build() takes their absolute values and applies the minimum size again after
 * scaling.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace engine {
using namespace physics_detail;

namespace {

constexpr float kMinSize = 1e-4f;

float max_abs(vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Yields a finite, positive size: -2 becomes 2, 0 becomes kMinSize, and NaN or infinity becomes
// the fallback with a log line.
float usable(float v, float fallback, const char* what) {
    if (std::isfinite(v)) return std::max(std::abs(v), kMinSize);
    logf("collider: ", what, " is not a number; using ", fallback);
    return fallback;
}

/// The capsule's axis index and the scale across and along it.
struct capsule_dims {
    int axis;
    float radius;
    float half_height;  // end to end / 2, at least radius
};

// Direction y, radius 0.5, height 2 and scale (2, 1, 3) give radius 0.5 * 3 = 1.5; the height 2 *
// 1 is raised to 3, so half_height equals the radius and the capsule is a sphere.
capsule_dims dims_of(const capsule_collider& c, vec3 scale) {
    int axis = static_cast<int>(c.direction);
    if (axis < 0 || axis > 2) axis = 1;
    vec3 s = glm::abs(scale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(usable(c.radius, 0.5f, "capsule radius") * across, kMinSize);
    float h = std::max(usable(c.height, 2.0f, "capsule height") * s[axis], 2 * r);
    return {axis, r, h * 0.5f};
}

}  // namespace

// ---------------------------------------------------------------- box

collider::shape_key box_collider::key() const { return {1, {size.x, size.y, size.z, 0}, nullptr}; }

void box_collider::build(shape_holder& out, vec3 scale, bool) const {
    vec3 full{usable(size.x, 1, "box size"), usable(size.y, 1, "box size"), usable(size.z, 1, "box size")};
    vec3 half = glm::max(full * glm::abs(scale), vec3{kMinSize}) * 0.5f;
    // Half extents (1, 1, 0.02) get a margin of 0.01 instead of 0.04, which would be thicker than
    // the box itself.
    auto box = std::make_unique<btBoxShape>(to_bt(half));
    // The margin lies inside a box; keep it small against thin boxes.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    // Touches face to face (clipped polygons): rests without creeping.
    if (out.faces) out.faces->give(*box);
    else box->initializePolyhedralFeatures();
    out.shape = std::move(box);
}

// The scale argument is not used: the frame's own axes bring the scale in, and applying it here
// would count it twice.
bounds box_collider::frame_bounds(const mat4& frame, vec3) const {
    return bounds{vec3{0}, glm::abs(size) * 0.5f}.transformed(frame);
}

// ---------------------------------------------------------------- sphere

collider::shape_key sphere_collider::key() const { return {2, {radius, 0, 0, 0}, nullptr}; }

void sphere_collider::build(shape_holder& out, vec3 scale, bool) const {
    float r = std::max(usable(radius, 0.5f, "sphere radius") * max_abs(scale), kMinSize);
    out.shape = std::make_unique<btSphereShape>(r);
}

bounds sphere_collider::frame_bounds(const mat4& frame, vec3 scale) const {
    float r = std::abs(radius) * max_abs(scale);
    return {vec3(frame * vec4(0, 0, 0, 1)), vec3{r}};
}

// ---------------------------------------------------------------- capsule

collider::shape_key capsule_collider::key() const {
    return {3, {radius, height, static_cast<float>(direction), 0}, nullptr};
}

void capsule_collider::build(shape_holder& out, vec3 scale, bool) const {
    capsule_dims d = dims_of(*this, scale);
    // Bullet wants the distance between the cap centres: height 2 with radius 0.5 gives 1. It
    // cannot be negative, because half_height is at least the radius.
    btScalar cylinder = 2 * (d.half_height - d.radius);
    if (d.axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(d.radius, cylinder);
    else if (d.axis == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(d.radius, cylinder);
    else
        out.shape = std::make_unique<btCapsuleShape>(d.radius, cylinder);
}

bounds capsule_collider::frame_bounds(const mat4& frame, vec3 scale) const {
    capsule_dims d = dims_of(*this, scale);
    // Normalized because d already includes the scale that the frame's column carries. Lying along
    // world x with half_height 2 and radius 0.5, the half extents are (2, 0.5, 0.5).
    vec3 axis = normalized(vec3(frame[d.axis]));
    return {vec3(frame * vec4(0, 0, 0, 1)), glm::abs(axis) * (d.half_height - d.radius) + vec3{d.radius}};
}

}  // namespace engine
