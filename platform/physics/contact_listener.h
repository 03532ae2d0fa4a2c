#pragma once
// Contact callbacks. A component that also derives from contact_listener hears the contacts of
// the colliders on its own object and, on the object of a rigid body, of every collider that
// belongs to that body (a child's collider included):
//
//   class Rocket : public engine::component, public engine::contact_listener {
//       void on_trigger_enter(engine::collider& other) override;
//   };
//
// Rules, applied per collider pair:
// - Enter once when the pair starts touching, stay at every physics step while it touches, exit
//   once when it stops.
// - Triggers: a trigger overlaps any collider, triggers included, when at least one side belongs
//   to a rigid body (kinematic included) or has been moved by setting its transform since its
//   first physics step (cars, teleported players, turned pivots). Overlaps are tested on the
//   shapes at every step, not taken from the solver.
// - Collisions: solid against solid with at least one dynamic (non-kinematic) body. A kinematic
//   body against a static or kinematic collider gives no collision event.
// - Colliders on one rigid body (or, without a body, on one object) never contact each other.
// - Events are raised after each physics step: exits, then enters, then stays; each group in
//   the creation order of the pair's colliders, the older collider's side first. Every callback
//   goes only to components that are enabled on active objects at that moment, so an object
//   switched off by an earlier callback of the same step hears nothing more.
// - Switching a collider, its object or its body's object off, or destroying it, raises exit at
//   once, inside the call that switches it off, for every pair whose enter was raised. The
//   switched-off side, being inactive, hears nothing; the other side hears exit with `other`
//   still valid for the length of the callback.

#include <vector>

#include "platform/core/math.h"

namespace engine {

class collider;
class object;
class rigid_body;

struct contact_point {
    /// World position, midway between the two surfaces.
    vec3 point{0};
    /// Unit normal pointing from the other collider towards this one.
    vec3 normal{0};
    /// Distance between the surfaces; negative while they overlap.
    float separation = 0;
};

struct collision {
    /// The collider on the listener's side. Never null.
    collider* self = nullptr;
    /// The collider touched. Never null.
    collider* other = nullptr;
    /// The body `other` belongs to, or nullptr when it is static.
    rigid_body* other_body = nullptr;
    /// This side's linear velocity minus the other side's, taken before the step that made the
    /// contact (zero for exit).
    vec3 relative_velocity{0};
    /// Touching points (empty for exit).
    std::vector<contact_point> contacts;

    engine::object& other_object() const;
};

class contact_listener {
public:
    virtual ~contact_listener() = default;
    virtual void on_trigger_enter(collider& /*other*/) {}
    virtual void on_trigger_stay(collider& /*other*/) {}
    virtual void on_trigger_exit(collider& /*other*/) {}
    virtual void on_collision_enter(const collision& /*c*/) {}
    virtual void on_collision_stay(const collision& /*c*/) {}
    virtual void on_collision_exit(const collision& /*c*/) {}
};

}  // namespace engine
