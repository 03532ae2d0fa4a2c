/*
 * Probes for ground, stores what it found with a correction velocity, and later combines that
 * correction with the caller's velocity on the rigid body. Collision callbacks collect surface
 * normals that set_velocity uses to remove motion into walls, and the physics step count tells
 * whether those normals are still current. The collider shape and the probe both take their
 * dimensions from effective_sizes; if they used different sizes, the capsule would no longer hover
 * at the height the probe corrects towards.
 */
#include "platform/kit/mover.h"

#include <algorithm>
#include <cmath>

#include "platform/kit/ray_probe.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace engine {
namespace {
// The probe reaches this fraction past the rest height, so that a character standing exactly at
// rest (or a hair above it after float rounding) still finds its ground.
constexpr float kSensorSlack = 0.01f;
// The edge rays: how many, and how far out as a fraction of the capsule radius.
constexpr int kEdgeRays = 8;
constexpr float kEdgeRadius = 0.9f;
// Contact normals kept per step; a character touches a few surfaces at a time.
constexpr std::size_t kMaxWallNormals = 16;
// Speed into a touched wall that is kept, so the contact holds from step to step (m/s). The
// friction this leaves costs at most 0.36 x this much speed along the wall.
constexpr float kWallPress = 0.2f;

bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void mover::awake() {
    if (!object().get_component<rigid_body>()) object().add_component<rigid_body>();
    if (!object().get_component<capsule_collider>()) object().add_component<capsule_collider>();
    body_ = object().get_component<rigid_body>();
    capsule_ = object().get_component<capsule_collider>();
    apply_body_settings();
    apply_shape(true);
}

void mover::on_enable() { apply_body_settings(); }

// Falls back to a lookup while the handle is empty, so the setters and probe also work before
// awake has filled it.
rigid_body* mover::body() const {
    return body_ ? body_.get() : object().get_component<rigid_body>();
}

capsule_collider* mover::capsule() const {
    return capsule_ ? capsule_.get() : object().get_component<capsule_collider>();
}

void mover::apply_body_settings() {
    rigid_body* b = body();
    if (!b) return;
    // Gravity or drag would change the velocity after set_velocity wrote it, and the ground
    // correction would then miss the rest height.
    b->use_gravity = false;
    b->freeze_rotation = true;
    b->drag = 0;
}

// Clamps copies and leaves radius_ and step_ as they were set, so making the character taller
// again restores the requested sizes. The radius must be clamped first because the room for the
// step depends on it.
mover::sizes mover::effective_sizes(bool log_clamps) const {
    sizes s{radius_, step_};
    if (s.radius > height_ * 0.5f) {
        if (log_clamps)
            logf("mover on '", object().path(), "': radius ", radius_, " does not fit a height of ", height_,
                 "; using ", height_ * 0.5f);
        s.radius = height_ * 0.5f;
    }
    // Cannot be negative, since the radius is at most half the height by now. A height of 1.2 with
    // radius 0.5 leaves 0.2, so a step of 0.4 becomes 0.2.
    const float max_step = height_ - 2 * s.radius;
    if (s.step > max_step) {
        if (log_clamps)
            logf("mover on '", object().path(), "': step height ", step_, " leaves no room for the capsule; using ",
                 max_step);
        s.step = max_step;
    }
    return s;
}

void mover::apply_shape(bool log_clamps) {
    capsule_collider* c = capsule();
    if (!c) return;
    const sizes s = effective_sizes(log_clamps);
    c->direction = capsule_axis::y;
    c->radius = s.radius;
    c->height = height_ - s.step;
    // Lifting the centre by half the step keeps the head in place while the bottom rises by the
    // full step. With the defaults the capsule is 1.6 tall around y = 1.2 and spans 0.4 to 2.0.
    c->center = offset_ + vec3{0, s.step * 0.5f, 0};
}

void mover::set_collider_height(float height) {
    // The negated comparison also refuses NaN, for which height > 0 is false; the second test
    // refuses infinity.
    if (!(height > 0) || !std::isfinite(height)) {
        logf("mover on '", object().path(), "': collider height ", height, " is not a positive number; keeping ",
             height_);
        return;
    }
    height_ = height;
    apply_shape(true);
}

void mover::set_collider_radius(float radius) {
    if (!(radius > 0) || !std::isfinite(radius)) {
        logf("mover on '", object().path(), "': collider radius ", radius, " is not a positive number; keeping ",
             radius_);
        return;
    }
    radius_ = radius;
    apply_shape(true);
}

void mover::set_step_height(float step) {
    if (!(step >= 0) || !std::isfinite(step)) {
        logf("mover on '", object().path(), "': step height ", step, " is not a number of 0 or more; keeping ",
             step_);
        return;
    }
    step_ = step;
    apply_shape(true);
}

void mover::set_collider_offset(vec3 offset) {
    if (!finite(offset)) {
        logf("mover on '", object().path(), "': collider offset is not a number; keeping ", format_vec3(offset_));
        return;
    }
    offset_ = offset;
    // The offset plays no part in the clamps, so logging them here would only repeat earlier
    // messages.
    apply_shape(false);
}

float mover::vertical_scale() const {
    const float s = std::abs(transform().lossy_scale().y);
    return std::isfinite(s) ? std::max(s, 1e-4f) : 1.0f;
}

float mover::horizontal_scale() const {
    const vec3 l = transform().lossy_scale();
    const float s = std::max(std::abs(l.x), std::abs(l.z));
    return std::isfinite(s) ? std::max(s, 1e-4f) : 1.0f;
}

float mover::sensor_range() const {
    const sizes s = effective_sizes(false);
    const float scale = vertical_scale();
    const float rest = (height_ + s.step) * 0.5f * scale;  // capsule centre to feet
    // With the defaults at scale 1, rest is 1.2, so the ray reaches 1.212, or 1.612 when extended.
    return rest * (1 + kSensorSlack) + (extend_sensor_range_ ? s.step * scale : 0.0f);
}

void mover::check_for_ground() {
    const sizes s = effective_sizes(false);
    const float scale = vertical_scale();
    vec3 up = normalized(transform().up());
    if (up == vec3{0}) up = vec3_up;
    // This must be the same centre that apply_shape gives the collider, because rest is measured
    // from it.
    const vec3 origin = transform().transform_point(offset_ + vec3{0, s.step * 0.5f, 0});
    const float rest = (height_ + s.step) * 0.5f * scale;

    physics_world& physics = physics_world::of(world());
    const float range = sensor_range();
    auto hit = raycast_past_body(physics, origin, -up, range, ground_layers, body());
    if (!hit) {
        const vec3 right = normalized(transform().right()), forward = normalized(transform().forward());
        const float ring = s.radius * kEdgeRadius * horizontal_scale();
        for (int i = 0; i < kEdgeRays; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / kEdgeRays;
            const vec3 from = origin + (right * std::cos(a) + forward * std::sin(a)) * ring;
            auto edge = raycast_past_body(physics, from, -up, range, ground_layers, body());
            // The ring is level with the centre along up, so the shortest hit is the highest
            // ground.
            if (edge && (!hit || edge->distance < hit->distance)) hit = edge;
        }
    }
    grounded_ = hit.has_value();
    if (!hit) {
        ground_collider_.reset();
        // In the air a leftover correction would keep pushing the body, so it is cleared along
        // with the collider.
        adjust_velocity_ = vec3{0};
        return;
    }
    ground_normal_ = hit->normal;
    ground_point_ = hit->point;
    ground_distance_ = hit->distance - rest;
    ground_collider_ = hit->collider;
    // Positive lifts and negative pulls down. If the ground is 1.0 below the centre and rest is
    // 1.2, the body has to rise 0.2 within one step, giving 0.2 / fixed_step.
    adjust_velocity_ = up * ((rest - hit->distance) / time_state::fixed_step);
}

void mover::note_contacts(const collision& c) {
    if (c.other_body && !c.other_body->is_kinematic) return;  // a dynamic body: push it
    const long step = physics_world::of(world()).step_count();
    // Several callbacks can arrive in one step: the first clears the old normals and later ones
    // add to the list.
    if (step != contacts_step_) {
        wall_normals_.clear();
        contacts_step_ = step;
    }
    for (const contact_point& p : c.contacts)
        if (wall_normals_.size() < kMaxWallNormals && p.normal != vec3{0}) wall_normals_.push_back(p.normal);
}

vec3 mover::slide_along_walls(vec3 v) const {
    // Nothing clears the list when a step brings no contacts, so the count has to be compared here
    // too.
    if (contacts_step_ != physics_world::of(world()).step_count()) return v;  // contacts are stale
    // A few passes settle corners, where leaving one wall's plane pushes into the other's.
    for (int pass = 0; pass < 3; ++pass) {
        bool changed = false;
        for (vec3 n : wall_normals_) {
            const float into = dot(v, n);
            // A negative dot product means motion into the surface. For v = (3, 0, 1) and n = (-1,
            // 0, 0), into is -3 and v becomes (0.2, 0, 1). The small tolerance stops rounding from
            // counting as another change.
            if (into < -kWallPress - 1e-4f) {
                v -= n * (into + kWallPress);
                changed = true;
            }
        }
        if (!changed) return v;
    }
    for (vec3 n : wall_normals_)
        if (dot(v, n) < -2 * kWallPress) return vec3{0};  // wedged in a corner
    return v;
}

void mover::set_velocity(vec3 v) {
    if (!finite(v)) {
        logf("mover on '", object().path(), "': velocity is not a number; using zero");
        v = vec3{0};
    }
    v = slide_along_walls(v);
    // The correction is added after the sliding, so contact normals cannot cut away the speed that
    // restores the rest height.
    if (rigid_body* b = body()) b->set_velocity(v + adjust_velocity_);
}

vec3 mover::velocity() const {
    rigid_body* b = body();
    return b ? b->velocity() : vec3{0};
}

}  // namespace engine
