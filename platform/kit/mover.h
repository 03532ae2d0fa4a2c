#pragma once
// The ground-sensing mover: keeps a character's capsule hovering at its rest height above the
// ground and hands the controller's velocity to the rigid body.
//
// The capsule is shortened by the step height and lifted by it, so its bottom floats that far
// above the ground and small steps pass under it; a ray from the capsule's centre straight down
// (along the object's -up) finds the ground, and set_velocity adds the vertical speed that brings
// the feet back to the ground within one physics step. With the extended sensor range (switch it
// on while grounded) the ray reaches one step height further, so the mover follows slopes and
// down steps instead of leaving the ground for a frame. When the centre ray finds nothing, eight
// rays on a circle at 90% of the radius are tried and the highest ground they find counts: a
// character whose centre has passed an edge stands on it until its capsule would slide off,
// rather than hanging on the edge, falling and held up at once.
//
// The physics gives every contact friction, which would brake a character sliding along a wall.
// So set_velocity first removes the part of the velocity that points into a static or kinematic
// collider the body touched in the last physics step: the character slides along walls at full
// speed. Dynamic bodies are still pushed.
//
// Usage, once per physics step from the controller's fixed_update:
//   mover.check_for_ground();  ...decide a velocity from is_grounded() / ground_normal()...
//   mover.set_extend_sensor_range(grounded);  mover.set_velocity(v);
//
// The mover owns the body's settings: gravity off (the controller applies its own), rotation
// frozen, no drag. It uses the rigid_body and capsule_collider on its object, adding them when
// they are missing (add yours before the mover, or let it make them). Sizes are in the object's
// own units; the probe scales them by the object's vertical scale. Its calls work whether the
// component is switched on or off; switching it on applies the body settings again.

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_types.h"

namespace engine {

class capsule_collider;
class collider;
class rigid_body;

class mover : public component, public contact_listener {
public:
    /// Layers the ground probe sees; the ignore-ray-casts layer (2) is left out by default.
    /// Triggers and the mover's own colliders are never ground.
    layer_mask ground_layers = default_raycast_layers;

    /// Full height of the character, feet to head. Not a positive number: logged and kept.
    void set_collider_height(float height);
    float collider_height() const { return height_; }
    /// Capsule radius; at most half the height left above the step (larger is clamped, logged).
    void set_collider_radius(float radius);
    float collider_radius() const { return radius_; }
    /// Highest step walked over without stopping, and the extra reach of the extended sensor.
    /// Negative or not a number: logged and kept. Clamped (logged) so that the capsule above it
    /// is at least as tall as it is wide.
    void set_step_height(float step);
    float step_height() const { return step_; }
    /// Centre of the full character height in the object's own frame. (0, 1, 0) puts the feet at
    /// the object's origin for the default height of 2.
    void set_collider_offset(vec3 offset);
    vec3 collider_offset() const { return offset_; }

    /// Casts the ground probe; call once per physics step before reading the ground state.
    void check_for_ground();
    /// Ground was found by the last check_for_ground.
    bool is_grounded() const { return grounded_; }
    /// Unit normal of the ground under the centre, or zero when not grounded.
    vec3 ground_normal() const { return grounded_ ? ground_normal_ : vec3{0}; }
    /// Where the probe hit the ground (the last hit's point when not grounded).
    vec3 ground_point() const { return ground_point_; }
    /// World distance from the feet down to the ground: 0 at rest, negative when the feet are
    /// below it (a step just reached). Meaningless when not grounded.
    float ground_distance() const { return ground_distance_; }
    /// The collider under the character, or nullptr when not grounded.
    collider* ground_collider() const { return grounded_ ? ground_collider_.get() : nullptr; }

    void set_extend_sensor_range(bool on) { extend_sensor_range_ = on; }
    bool extend_sensor_range() const { return extend_sensor_range_; }
    /// Current reach of the probe from the capsule centre, world units.
    float sensor_range() const;

    /// Sets the body's velocity to `v` plus the ground adjustment of the last check_for_ground.
    /// A non-finite `v` is logged and treated as zero.
    void set_velocity(vec3 v);
    /// Vertical speed (along the object's up) that brings the feet to the ground in one step;
    /// zero when not grounded.
    vec3 ground_adjustment_velocity() const { return adjust_velocity_; }
    /// The body's velocity (zero without a body).
    vec3 velocity() const;

    rigid_body* body() const;
    capsule_collider* capsule() const;

    void awake() override;
    void on_enable() override;
    void on_collision_enter(const collision& c) override { note_contacts(c); }
    void on_collision_stay(const collision& c) override { note_contacts(c); }

private:
    struct sizes {
        float radius, step;
    };
    sizes effective_sizes(bool log_clamps) const;
    void apply_shape(bool log_clamps);
    void apply_body_settings();
    float vertical_scale() const;
    float horizontal_scale() const;
    void note_contacts(const collision& c);
    vec3 slide_along_walls(vec3 v) const;

    float height_ = 2, radius_ = 0.5f, step_ = 0.4f;
    vec3 offset_{0, 1, 0};
    bool extend_sensor_range_ = false;

    bool grounded_ = false;
    vec3 ground_normal_{0, 1, 0};
    vec3 ground_point_{0};
    float ground_distance_ = 0;
    handle<collider> ground_collider_;
    vec3 adjust_velocity_{0};

    std::vector<vec3> wall_normals_;  // touched in physics step `contacts_step_`
    long contacts_step_ = -1;

    handle<rigid_body> body_;
    handle<capsule_collider> capsule_;
};

}  // namespace engine
