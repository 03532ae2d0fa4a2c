/*
 * Tracks a world's canvases and converts between screen pixels and canvas units. A canvas enters
 * the world's list when it wakes and leaves it when destroyed. Screen canvases divide pixels by
 * scale_factor(); world-space ones have a scale of 1 and are hit by casting a camera ray onto
 * their plane. size(), canvas_to_target() and screen_to_canvas() build on each other, so a change
 * to one shifts the others.
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <vector>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {
namespace {

bool positive(vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0 && v.y > 0; }

// The world's woken canvases; a service, so it outlives every object and canvas.
struct canvas_list {
    std::vector<canvas*> all;
};

}  // namespace

const std::vector<canvas*>& canvas::awake_canvases(const engine::world& w) {
    static const std::vector<canvas*> none;
    const auto* l = w.service<canvas_list>();
    return l ? l->all : none;
}

canvas::~canvas() {
    if (listed_in_) std::erase(*listed_in_, this);
}

void canvas::awake() {
    // Waking a second time must not list the canvas twice.
    if (!listed_in_) {
        auto* l = world().service<canvas_list>();
        if (!l) l = &world().emplace_service<canvas_list>();
        l->all.push_back(this);
        listed_in_ = &l->all;
    }
    set_screen_size(input_state::of(world()).screen_size());
    event_system::of(world());
}

void canvas::set_screen_size(vec2 pixels) {
    // A zero, negative or non-finite size is ignored and the previous one kept, as scale_factor()
    // takes logarithms of it.
    if (positive(pixels)) screen_ = pixels;
}

float canvas::scale_factor() const {
    if (world_space()) return 1;
    float s = 1;
    bool ok = true;
    if (scaling == scale_mode::constant_pixel_size) {
        ok = std::isfinite(constant_scale) && constant_scale > 0;
        if (ok) s = constant_scale;
    } else {
        ok = positive(reference_resolution);
        if (ok) {
            float m = std::isfinite(match_width_or_height) ? std::clamp(match_width_or_height, 0.0f, 1.0f) : 0.5f;
            float lw = std::log2(screen_.x / reference_resolution.x), lh = std::log2(screen_.y / reference_resolution.y);
            // Blends the width and height ratios in log space, so doubling and halving cancel out.
            // For a 1920x1080 screen, a 960x1080 reference and a match of 0.5, lw is 1 and lh is
            // 0, giving 2^0.5, about 1.41.
            s = std::exp2(lw + (lh - lw) * m);
        }
    }
    if (!ok && !warned_) {
        warned_ = true;
        logf("canvas '", object().name(), "': bad scale settings (reference ", reference_resolution.x, "x",
             reference_resolution.y, ", scale ", constant_scale, "); using a scale of 1");
    }
    return ok && std::isfinite(s) && s > 0 ? s : 1.0f;
}

vec2 canvas::size() const {
    if (!world_space()) return screen_ / scale_factor();
    const auto* rt = object().get_component<rect_transform>();
    if (!rt) return vec2{100};
    vec2 s = rt->size_delta;
    return std::isfinite(s.x) && std::isfinite(s.y) ? glm::max(s, vec2{0}) : vec2{100};
}

mat4 canvas::canvas_to_target() const {
    if (!world_space()) {
        float s = scale_factor();
        return glm::scale(mat4(1.0f), vec3{s, s, 1});
    }
    const auto* rt = object().get_component<rect_transform>();
    vec2 pivot = rt ? rt->pivot : vec2{0.5f};
    // Puts the pivot at the object's origin: a size of 100x100 with pivot 0.5, 0.5 starts at -50,
    // -50.
    vec2 origin = -pivot * size();
    return object().transform().local_to_world() * glm::translate(mat4(1.0f), vec3{origin, 0});
}

bool canvas::screen_to_canvas(vec2 pixel, vec2& out, float* distance) const {
    return screen_to_canvas(pixel, out, distance, nullptr);
}

bool canvas::screen_to_canvas(vec2 pixel, vec2& out, float* distance, const camera* cam) const {
    if (!world_space()) {
        out = pixel / scale_factor();
        if (distance) *distance = 0;
        return true;
    }
    if (!cam) cam = camera::current(world());
    if (!cam) return false;
    ray r = cam->screen_point_to_ray(pixel, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
    const auto& t = object().transform();
    vec3 n = t.forward();
    float denom = dot(r.direction, n);
    // A ray nearly parallel to the plane has no usable hit. Written as a negation so that NaN is
    // refused too.
    if (!(std::abs(denom) > 1e-6f)) return false;
    float along = dot(t.position() - r.origin, n) / denom;
    // A negative distance means the plane lies behind the ray's origin.
    if (!(along >= 0) || !std::isfinite(along)) return false;
    vec4 local = glm::inverse(canvas_to_target()) * vec4(r.origin + r.direction * along, 1);
    out = vec2(local);
    if (distance) *distance = along;
    return std::isfinite(out.x) && std::isfinite(out.y);
}

canvas* canvas::of(const engine::object& o) {
    canvas* found = nullptr;
    for (const engine::object* p = &o; p; p = p->parent())
        if (auto* c = p->get_component<canvas>()) found = c;
    return found;
}

}  // namespace engine::ui
