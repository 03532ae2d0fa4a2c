/*
 * Keeps a pitch and yaw, changed by input in update or by direct calls, and places the camera
 * behind the pivot in late_update. There the rotation is applied before the wall ray is cast,
 * because both the ray and the final position follow the pivot's forward.
 */
#include "platform/kit/third_person_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/kit/camera_input.h"
#include "platform/kit/ray_probe.h"
#include "platform/physics/rigid_body.h"

namespace engine {
namespace {
// Without this, a start pitch of 350 would be clamped to the lower limit instead of being read as
// -10.
float signed_degrees(float a) { return a > 180 ? a - 360 : a; }
float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

void third_person_camera::awake() {
    const vec3 e = transform().local_euler_angles();
    pitch_ = signed_degrees(e.x);
    yaw_ = signed_degrees(e.y);
    own_body_ = object().get_component_in_parent<rigid_body>(true);
    input_ = object().get_component<camera_input>();
    set_angles(pitch_, yaw_);
}

void third_person_camera::set_angles(float pitch, float yaw) {
    if (!std::isfinite(pitch) || !std::isfinite(yaw)) {
        logf("third_person_camera on '", object().path(), "': angles are not numbers; ignored");
        return;
    }
    const float up = std::max(0.0f, finite_or(upper_vertical_limit, 0));
    const float down = std::max(0.0f, finite_or(lower_vertical_limit, 0));
    pitch_ = std::clamp(pitch, -up, down);
    yaw_ = yaw;
    if (apply_rotation) apply_angles();
}

void third_person_camera::rotate(float horizontal, float vertical) {
    const float step = turn_speed * time().delta_time();
    set_angles(pitch_ + vertical * step, yaw_ + horizontal * step);
}

void third_person_camera::apply_angles() { transform().set_local_rotation(euler(pitch_, yaw_, 0)); }

void third_person_camera::update() {
    if (!read_input) return;
    if (!input_) input_ = object().get_component<camera_input>();
    if (camera_input* in = input_.get()) rotate(in->horizontal_camera_input(), in->vertical_camera_input());
}

float third_person_camera::wanted_distance() {
    const float lo = std::max(0.0f, finite_or(min_distance, 0));
    // Keeping want at or above lo gives the std::clamp below valid bounds.
    const float want = std::max(lo, finite_or(distance, lo));
    const float margin = std::max(0.0f, finite_or(wall_margin, 0));
    const vec3 pivot = transform().position();
    // The extra margin finds walls just behind the camera: with distance 5 and margin 0.2, a wall
    // at 5.1 puts the camera at 4.9.
    auto hit = raycast_past_body(physics_world::of(world()), pivot, -transform().forward(), want + margin,
                                 collision_layers, own_body_.get());
    return hit ? std::clamp(hit->distance - margin, lo, want) : want;
}

void third_person_camera::late_update() {
    engine::object* cam = camera_object.get();
    if (!cam) cam = object().child(0);
    if (!cam) return;
    if (apply_rotation) apply_angles();
    const float want = wanted_distance();
    // The negative start value makes the first placement immediate as well.
    if (current_distance_ < 0 || want < current_distance_) {
        current_distance_ = want;  // walls pull in at once
    } else {
        // A speed of 10 over a 0.02 s frame gives 0.2, closing a fifth of the remaining gap.
        const float t = finite_or(return_speed, 0) * time().delta_time();
        current_distance_ = lerp(current_distance_, want, t);
    }
    cam->transform().set_position(transform().position() - transform().forward() * current_distance_);
}

}  // namespace engine
