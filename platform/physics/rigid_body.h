#pragma once
// A rigid body: makes its object and the colliders on it and its children (those without a
// body of their own) move under gravity, forces and contacts.
//
// The fields take effect at the next physics step. Between steps the body's pose is its
// object's transform: writing the transform of a dynamic body's object teleports the body at
// the next step (its velocity is kept); a kinematic body follows its transform at every step
// and pushes dynamic bodies without being pushed. Forces are gathered and applied at the next
// step. Only one body per object counts; a second one is ignored with a log line. A body at rest
// falls asleep and any of these writes wakes it (physics_world.h).
// Angles are degrees: angular velocity is in degrees per second.

#include <cstdint>

#include "platform/core/world.h"

namespace engine {

class physics_world;
namespace physics_detail {
struct access;
struct body_rec;
}  // namespace physics_detail

enum class force_mode {
    force,            ///< newtons, over one step: changes velocity by f / mass * step
    acceleration,     ///< metres per second squared, over one step, mass ignored
    impulse,          ///< newton seconds, at once: changes velocity by f / mass
    velocity_change,  ///< metres per second, at once, mass ignored
};

enum class force_space {
    world,  ///< the vector is in world axes
    self,   ///< the vector is in the body's own axes (turned by its rotation at the call)
};

class rigid_body : public component {
public:
    rigid_body();
    ~rigid_body() override;

    /// Kilograms; a value that is not a positive number is taken as 1 with a log line.
    float mass = 1;
    /// Linear drag per second: each step scales the velocity by max(0, 1 - drag * step).
    float drag = 0;
    /// The same for the angular velocity.
    float angular_drag = 0.05f;
    /// Moved only by its transform or move_position/move_rotation; ignores forces and velocity.
    bool is_kinematic = false;
    bool use_gravity = true;
    /// Contacts and forces never turn the body (its transform still can).
    bool freeze_rotation = false;

    /// World metres per second.
    vec3 velocity() const;
    /// Sets the velocity at once; does nothing on a kinematic body.
    void set_velocity(vec3 v);
    /// World degrees per second about each axis.
    vec3 angular_velocity() const;
    /// Does nothing on a kinematic body.
    void set_angular_velocity(vec3 degrees_per_second);

    /// Adds a push for the next step; ignored on a kinematic body. Non-finite vectors are
    /// dropped with a log line.
    void add_force(vec3 f, force_mode mode = force_mode::force, force_space space = force_space::world);
    /// Whether the body is asleep (see physics_world.h): at rest, not simulated until woken.
    /// Kinematic and switched-off bodies never are.
    bool is_sleeping() const;

    /// Moves the body to `p` at the next step. A kinematic body sweeps there (it carries and
    /// pushes what it meets); a dynamic body is placed there.
    void move_position(vec3 p);
    void move_rotation(quat r);

    /// Increases with every body made.
    std::uint64_t creation_index() const { return serial_; }

    void on_enable() final;
    void on_disable() final;

private:
    friend struct physics_detail::access;
    physics_world* registered_ = nullptr;
    physics_detail::body_rec* rec_ = nullptr;  // while registered
    std::uint64_t serial_;

    // Kept here so that they survive until the body exists in the physics world.
    vec3 velocity_{0};
    vec3 angular_velocity_{0};  // radians per second
    vec3 pending_force_{0};     // newtons for the next step
    vec3 pending_dv_{0};        // velocity change for the next step
    bool has_move_position_ = false, has_move_rotation_ = false;
    vec3 move_position_{0};
    quat move_rotation_{1, 0, 0, 0};
};

}  // namespace engine
