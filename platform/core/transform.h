#pragma once
// The pose of an object: local position, rotation and scale relative to its parent,
// with world-space views computed through the parent chain.

#include <cstdint>

#include "platform/core/math.h"

namespace engine {

class object;

class transform {
public:
    explicit transform(object& owner) : owner_(owner), revision_(next_revision()) {}
    transform(const transform&) = delete;
    transform& operator=(const transform&) = delete;

    vec3 local_position() const { return local_position_; }
    void set_local_position(vec3 p);
    quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(quat r);
    vec3 local_euler_angles() const { return engine::euler_angles(local_rotation_); }
    void set_local_euler_angles(vec3 deg) { set_local_rotation(euler(deg)); }
    vec3 local_scale() const { return local_scale_; }
    void set_local_scale(vec3 s);

    vec3 position() const;
    void set_position(vec3 p);
    quat rotation() const;
    void set_rotation(quat r);
    vec3 euler_angles() const { return engine::euler_angles(rotation()); }
    void set_euler_angles(vec3 deg) { set_rotation(euler(deg)); }
    /// Product of the scales up the chain (exact when no parent is rotated and scaled unevenly).
    vec3 lossy_scale() const;
    void set_position_and_rotation(vec3 p, quat r);

    vec3 forward() const { return rotation() * vec3_forward; }
    vec3 right() const { return rotation() * vec3_right; }
    vec3 up() const { return rotation() * vec3_up; }
    /// Turns the object so that its +Y points along `dir` (a zero `dir` changes nothing).
    void set_up(vec3 dir);
    void set_forward(vec3 dir) { set_rotation(look_rotation(dir)); }

    mat4 local_to_world() const;
    /// Inverse of local_to_world; an axis scaled to zero maps to zero (never NaN).
    mat4 world_to_local() const;
    vec3 transform_point(vec3 local) const;
    vec3 inverse_transform_point(vec3 world) const;
    vec3 transform_direction(vec3 local) const { return rotation() * local; }
    vec3 inverse_transform_direction(vec3 world) const { return glm::inverse(rotation()) * world; }

    void translate(vec3 world_delta) { set_position(position() + world_delta); }
    /// Rotates by Euler angles in the object's own frame.
    void rotate(vec3 euler_deg) { set_local_rotation(local_rotation_ * euler(euler_deg)); }
    void rotate_around(vec3 point, vec3 axis, float degrees);
    void look_at(vec3 target, vec3 up = vec3_up) { set_rotation(look_rotation(target - position(), up)); }

    /// Taken from one counter shared by every transform: each write to this transform (any
    /// setter, even of the same value) and each change of its parent gives it a larger number
    /// than any handed out before.
    std::uint64_t revision() const { return revision_; }
    /// The largest revision of this transform and its parents. It stays the same exactly while
    /// the world pose and lossy scale cannot have changed, so a cache keyed on it may skip the work.
    std::uint64_t world_revision() const;

private:
    friend class object;
    static std::uint64_t next_revision();
    void touch() { revision_ = next_revision(); }

    object& owner_;
    std::uint64_t revision_;
    vec3 local_position_{0};
    quat local_rotation_{1, 0, 0, 0};
    vec3 local_scale_{1};
};

}  // namespace engine
