#pragma once
// Ceiling detector: remembers that the character's body touched something above it. Put it on
// the object of the character's rigid body (it hears that body's collisions). The controller
// reads hit_ceiling() in its physics step and calls reset_flags() at the end of it.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

namespace engine {

class ceiling_detector : public component, public contact_listener {
public:
    /// Degrees: a contact counts as a ceiling when its normal points within this angle of
    /// straight down (the object's -up).
    float ceiling_angle_limit = 10;

    /// A ceiling was touched since the last reset_flags().
    bool hit_ceiling() const { return hit_ceiling_; }
    void reset_flags() { hit_ceiling_ = false; }

    void on_collision_enter(const collision& c) override { check(c); }
    void on_collision_stay(const collision& c) override { check(c); }

private:
    void check(const collision& c);
    bool hit_ceiling_ = false;
};

}  // namespace engine
