/*
 * Holds a body's velocities, forces and moves until the physics world uses them. While rec_ is
 * set, velocities are read from and written through to the Bullet body; without it the stored
 * copies answer. Forces and moves are only recorded here. registered_ and rec_ are read but never
 * assigned in this code, so both are tested before use.
 */
#include "platform/physics/rigid_body.h"

#include <cmath>

#include "platform/physics/physics_internal.h"

namespace engine {
using namespace physics_detail;

namespace {
// Starts at 1 and is shared by the bodies of all worlds, so an index is not reused when a body is
// destroyed.
std::uint64_t next_body_serial() {
    static std::uint64_t next = 1;
    return next++;
}
constexpr float kDegrees = 57.29577951308232f;
}  // namespace

rigid_body::rigid_body() : serial_(next_body_serial()) {}

// Tests registered_ and not the enabled state, so that a world still pointing at this body drops
// it before the memory goes.
rigid_body::~rigid_body() {
    if (registered_) registered_->forget(*this);
}

void rigid_body::on_enable() { physics_world::of(world()).add(*this); }

void rigid_body::on_disable() {
    if (registered_) registered_->remove(*this);
}

vec3 rigid_body::velocity() const { return rec_ ? to_vec3(rec_->body->getLinearVelocity()) : velocity_; }

void rigid_body::set_velocity(vec3 v) {
    if (is_kinematic) return;
    if (!finite(v)) {
        logf("rigid_body on '", object().path(), "': velocity is not a number; ignored");
        return;
    }
    velocity_ = v;
    if (rec_) {
        rec_->body->setLinearVelocity(to_bt(v));
        // Bullet does not simulate a sleeping body, so a new velocity alone would not move it.
        rec_->body->activate(true);
    }
}

vec3 rigid_body::angular_velocity() const {
    return (rec_ ? to_vec3(rec_->body->getAngularVelocity()) : angular_velocity_) * kDegrees;
}

void rigid_body::set_angular_velocity(vec3 degrees_per_second) {
    if (is_kinematic) return;
    if (!finite(degrees_per_second)) {
        logf("rigid_body on '", object().path(), "': angular velocity is not a number; ignored");
        return;
    }
    // Stored in radians, as Bullet expects; a frozen body stores zero whatever was asked.
    angular_velocity_ = freeze_rotation ? vec3{0} : degrees_per_second / kDegrees;
    if (rec_) {
        rec_->body->setAngularVelocity(to_bt(angular_velocity_));
        rec_->body->activate(true);
    }
}

bool rigid_body::is_sleeping() const {
    // Reads the kinematic state held in the record, not the public field, which may have been
    // changed since.
    return rec_ && rec_->in_world && !rec_->applied.kinematic && !rec_->body->isActive();
}

void rigid_body::add_force(vec3 f, force_mode mode, force_space space) {
    if (is_kinematic) return;
    if (!finite(f)) {
        logf("rigid_body on '", object().path(), "': force is not a number; ignored");
        return;
    }
    if (space == force_space::self) f = transform().rotation() * f;
    // The same fallback to 1 keeps the impulse division finite. With mass 2, an acceleration of 10
    // is stored as a force of 20, and an impulse of 10 as a velocity change of 5.
    float m = mass > 0 && std::isfinite(mass) ? mass : 1.0f;
    switch (mode) {
        case force_mode::force:
            pending_force_ += f;
            break;
        case force_mode::acceleration:
            pending_force_ += f * m;
            break;
        case force_mode::impulse:
            pending_dv_ += f / m;
            break;
        case force_mode::velocity_change:
            pending_dv_ += f;
            break;
    }
}

void rigid_body::move_position(vec3 p) {
    if (!finite(p)) {
        logf("rigid_body on '", object().path(), "': move_position is not a number; ignored");
        return;
    }
    // A later call before the step replaces this one. The flag is needed because every finite
    // position, the origin included, is a valid target.
    move_position_ = p;
    has_move_position_ = true;
}

void rigid_body::move_rotation(quat r) {
    // One test covers NaN, infinity and a near-zero quaternion, which has no direction to
    // normalize; (2, 0, 0, 0) is accepted and becomes the identity.
    float len = glm::length(r);
    if (!std::isfinite(len) || len < 1e-6f) {
        logf("rigid_body on '", object().path(), "': move_rotation is not a rotation; ignored");
        return;
    }
    move_rotation_ = r / len;
    has_move_rotation_ = true;
}

}  // namespace engine
