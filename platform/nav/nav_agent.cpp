/*
 * Checks and stores the agent's settings, and passes path, warp and membership calls to the
 * world's nav_world, which keeps the run-time state in this object. Enabling registers the agent
 * there and disabling removes it.
 */
#include "platform/nav/nav_agent.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/nav/nav_world_impl.h"

namespace engine {

// Shared by the setters whose value may not be negative; zero passes, and a refused value leaves
// the field unchanged.
bool nav_agent::set_setting(float& field, float v, const char* what) {
    if (!std::isfinite(v) || v < 0) {
        logf("nav_agent on '", object().path(), "': ", what, " = ", v, " refused (must be a number >= 0)");
        return false;
    }
    field = v;
    return true;
}

void nav_agent::set_speed(float v) { set_setting(speed_, v, "speed"); }
void nav_agent::set_angular_speed(float v) { set_setting(angular_speed_, v, "angular_speed"); }
void nav_agent::set_acceleration(float v) { set_setting(acceleration_, v, "acceleration"); }
void nav_agent::set_stopping_distance(float v) { set_setting(stopping_distance_, v, "stopping_distance"); }
void nav_agent::set_radius(float v) { set_setting(radius_, v, "radius"); }
void nav_agent::set_height(float v) { set_setting(height_, v, "height"); }
void nav_agent::set_base_offset(float v) {
    // Only finiteness is tested, because a negative offset is allowed and puts the origin below
    // the mesh.
    if (std::isfinite(v))
        base_offset_ = v;
    else
        logf("nav_agent on '", object().path(), "': base_offset = ", v, " refused (not a number)");
}

void nav_agent::set_stopped(bool on) { stopped_ = on; }

bool nav_agent::set_destination(vec3 target) { return nav_world::of(world()).impl_->set_destination(*this, target); }

float nav_agent::remaining_distance() const { return nav_world::of(world()).impl_->remaining_distance(*this); }

void nav_agent::reset_path() { nav_world::of(world()).impl_->reset_path(*this); }

bool nav_agent::warp(vec3 p) { return nav_world::of(world()).impl_->warp(*this, p); }

nav_link_crossing nav_agent::current_off_mesh_link() const {
    if (!crossing_.active) return {};
    // The crossing is stored at mesh height, so each end gets its own lift: an end at y = 1.0 with
    // a lift of 0.1 is reported at 1.1.
    return {crossing_.start + vec3{0, crossing_.lift_start, 0}, crossing_.end + vec3{0, crossing_.lift_end, 0},
            crossing_.link};
}

void nav_agent::on_enable() { nav_world::of(world()).impl_->add_agent(*this); }

void nav_agent::on_disable() { nav_world::of(world()).impl_->remove_agent(*this); }

}  // namespace engine
