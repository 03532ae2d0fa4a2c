/*
 * Keeps an object's pose as local position, rotation and scale and works out world values on
 * demand by walking up the parents. A world-space setter first converts its argument into the
 * parent's frame and stores the local result. Each stored write takes a fresh number from a shared
 * counter, and the largest number along the parent chain tells a cache whether the world pose it
 * holds is still current.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace engine {

std::uint64_t transform::next_revision() {
    static std::uint64_t next = 0;
    return ++next;
}

std::uint64_t transform::world_revision() const {
    std::uint64_t r = revision_;
    for (object* p = owner_.parent(); p; p = p->parent()) r = std::max(r, p->transform().revision_);
    return r;
}

void transform::set_local_position(vec3 p) {
    local_position_ = p;
    touch();
}
void transform::set_local_rotation(quat r) {
    // Keeps the stored quaternion at unit length, which world_to_local relies on when it uses the
    // conjugate as the inverse. A length near zero or not finite cannot be scaled to one, so it
    // becomes the identity.
    float l = glm::length(r);
    local_rotation_ = (l < 1e-6f || !std::isfinite(l)) ? quat_identity : r / l;
    touch();
}
void transform::set_local_scale(vec3 s) {
    local_scale_ = s;
    touch();
}

mat4 transform::local_to_world() const {
    mat4 m = glm::translate(mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
             glm::scale(mat4(1.0f), local_scale_);
    if (object* p = owner_.parent()) return p->transform().local_to_world() * m;
    return m;
}
mat4 transform::world_to_local() const {
    // Built from the parts rather than by inverting the matrix: a zero scale (an object shrunk
    // away) inverts to zero on that axis instead of filling the pose with NaN.
    auto inv = [](float s) { return std::abs(s) < 1e-30f ? 0.0f : 1.0f / s; };
    // The inverted factors stand in reverse order: for an unrotated root at 10 with scale 2 on an
    // axis, world 14 becomes 4, then 2.
    mat4 m = glm::scale(mat4(1.0f), vec3{inv(local_scale_.x), inv(local_scale_.y), inv(local_scale_.z)}) *
             glm::mat4_cast(glm::conjugate(local_rotation_)) * glm::translate(mat4(1.0f), -local_position_);
    if (object* p = owner_.parent()) return m * p->transform().world_to_local();
    return m;
}

vec3 transform::transform_point(vec3 local) const { return vec3(local_to_world() * vec4(local, 1.0f)); }
vec3 transform::inverse_transform_point(vec3 world) const { return vec3(world_to_local() * vec4(world, 1.0f)); }

vec3 transform::position() const {
    if (object* p = owner_.parent()) return p->transform().transform_point(local_position_);
    return local_position_;
}
void transform::set_position(vec3 p) {
    if (object* par = owner_.parent())
        local_position_ = par->transform().inverse_transform_point(p);
    else
        local_position_ = p;
    touch();
}
quat transform::rotation() const {
    if (object* p = owner_.parent()) return glm::normalize(p->transform().rotation() * local_rotation_);
    return local_rotation_;
}
void transform::set_rotation(quat r) {
    if (object* p = owner_.parent())
        set_local_rotation(glm::inverse(p->transform().rotation()) * r);
    else
        set_local_rotation(r);
}
vec3 transform::lossy_scale() const {
    vec3 s = local_scale_;
    for (object* p = owner_.parent(); p; p = p->parent()) s *= p->transform().local_scale();
    return s;
}
void transform::set_position_and_rotation(vec3 p, quat r) {
    set_position(p);
    set_rotation(r);
}
void transform::set_up(vec3 dir) {
    if (normalized(dir) == vec3{0}) return;
    set_rotation(from_to_rotation(vec3_up, dir));
}
void transform::rotate_around(vec3 point, vec3 axis, float degrees) {
    quat q = angle_axis(degrees, axis);
    vec3 p = position();
    // Turns the offset from the pivot and puts it back: an object at x = 3 turned 180 degrees
    // about Y around a pivot at x = 1 ends at x = -1.
    set_position(point + q * (p - point));
    set_rotation(q * rotation());
}

}  // namespace engine
