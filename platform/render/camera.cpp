/*
 * Picks the camera that renders and converts between world positions and pixels. view_matrix() and
 * projection_matrix() feed world_to_screen_point(), while screen_point_to_ray() goes the other way
 * from the field of view and aspect alone. Setters refuse bad values and keep the old ones, so the
 * matrices and the choice by priority work on finite numbers.
 */
#include "platform/render/camera.h"

#include <cmath>

namespace engine {
namespace {
// Counts across all worlds; the first camera enabled gets 1, so 0 marks one that was never
// enabled.
std::uint64_t next_enable_order = 0;

float safe_aspect(float a) {
    return std::isfinite(a) && a > 0 ? a : 1.0f;
}
float safe_aspect(int w, int h) {
    return h > 0 && w > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}
}  // namespace

void camera::set_priority(float p) {
    if (std::isfinite(p))
        priority_ = p;
    else
        logf("camera '", object().name(), "': priority ", p, " refused");
}

void camera::set_field_of_view(float degrees) {
    if (std::isfinite(degrees) && degrees > 0 && degrees < 180)
        fov_ = degrees;
    else
        logf("camera '", object().name(), "': field of view ", degrees, " refused");
}

void camera::set_clip_planes(float n, float f) {
    // The planes are checked and stored as a pair, so near_ < far_ holds at every moment.
    if (std::isfinite(n) && std::isfinite(f) && n > 0 && f > n) {
        near_ = n;
        far_ = f;
    } else {
        logf("camera '", object().name(), "': clip planes ", n, "..", f, " refused");
    }
}

mat4 camera::view_matrix() const {
    const auto& t = object().transform();
    mat4 pose = glm::translate(mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

mat4 camera::projection_matrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fov_), safe_aspect(aspect), near_, far_);
}

ray camera::screen_point_to_ray(vec2 pixel, int width, int height) const {
    float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    vec2 ndc{pixel.x / w * 2 - 1, pixel.y / h * 2 - 1};
    float tan_half = std::tan(glm::radians(fov_) * 0.5f);
    // A point on the plane one unit ahead. In an 800 x 600 view with a 60 degree field, pixel
    // (800, 300) has ndc (1, 0) and gives about (0.77, 0, 1); the centre pixel gives the forward
    // axis.
    vec3 local{ndc.x * tan_half * safe_aspect(width, height), ndc.y * tan_half, 1};
    const auto& t = object().transform();
    return {t.position(), normalized(t.rotation() * local)};
}

vec3 camera::world_to_screen_point(vec3 p, int width, int height) const {
    vec4 view = view_matrix() * vec4(p, 1);
    vec4 clip = projection_matrix(safe_aspect(width, height)) * view;
    // Avoids dividing by zero in the camera's own plane. Behind the camera w is negative and x and
    // y come out mirrored, so callers must check that the returned z is positive before using
    // them.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    vec2 ndc = vec2(clip) / w;
    return {(ndc.x + 1) * 0.5f * static_cast<float>(width), (ndc.y + 1) * 0.5f * static_cast<float>(height), view.z};
}

camera* camera::current(const engine::world& w) {
    camera* best = nullptr;
    w.visit(false, [&](const engine::object& o) {
        for (camera* c : o.get_components<camera>()) {
            if (!c->enabled())
                continue;
            if (!best || c->priority_ > best->priority_ ||
                (c->priority_ == best->priority_ && c->enabled_order_ > best->enabled_order_))
                best = c;
        }
        // Returning false continues the walk: a later camera may still beat the best so far.
        return false;
    });
    return best;
}

void camera::on_enable() {
    enabled_order_ = ++next_enable_order;
}

}  // namespace engine
