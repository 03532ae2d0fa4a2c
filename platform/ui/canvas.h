#pragma once
// The root of a UI tree. Everything under the object that holds a canvas is laid out in
// canvas space: canvas units, origin at the canvas's bottom-left corner, x right, y up.
//
// Screen space: the canvas covers the screen, drawn on top of the 3D scene. With
// `scale_with_screen_size`, one canvas unit is `scale_factor()` pixels, where the factor
// blends width and height ratios to the reference resolution logarithmically
// (match 0 = width only, 1 = height only, 0.5 = both equally); with `constant_pixel_size`
// it is `constant_scale`.
// World space: the canvas's own rect_transform gives its size (size_delta) and pivot; it lies
// in its object's XY plane, placed by the object's transform (so a scale of 0.01 makes 100
// canvas units one metre), readable when looking along the object's +Z.
//
// Only the outermost canvas of a tree counts; a canvas nested under another is ignored and its
// object is laid out as a plain element. Canvases draw in ascending `sorting_order` (screen
// space after world space); equal orders keep hierarchy order. Bad numbers (non-positive or
// non-finite resolutions or scales) are logged once and fall back to a factor of 1.

#include "platform/core/world.h"
#include "platform/ui/rect.h"

namespace engine {
class camera;
}

namespace engine::ui {

enum class render_mode { screen_space, world_space };
enum class scale_mode { constant_pixel_size, scale_with_screen_size };

class canvas : public component {
public:
    render_mode mode = render_mode::screen_space;
    scale_mode scaling = scale_mode::scale_with_screen_size;
    vec2 reference_resolution{1280, 720};
    float match_width_or_height = 0.5f;  // 0..1
    float constant_scale = 1;            // pixels per unit with constant_pixel_size
    int sorting_order = 0;

    /// Pixels per canvas unit (1 in world space).
    float scale_factor() const;
    /// Canvas size in canvas units: the screen divided by the scale factor, or in world space
    /// the rect_transform's size_delta (100 x 100 without a rect_transform).
    vec2 size() const;
    rect area() const { return {vec2{0}, size()}; }
    bool world_space() const { return mode == render_mode::world_space; }

    /// The screen (or view) the canvas was last laid out for, in pixels. Set by the layout pass;
    /// starts as the world's input screen size.
    vec2 screen_size() const { return screen_; }
    void set_screen_size(vec2 pixels);

    /// Canvas space to world space (world-space canvas) or to pixels (screen space).
    mat4 canvas_to_target() const;
    /// Where a screen pixel (origin bottom-left) falls in canvas space: the pixel scaled, or for a
    /// world-space canvas the point where the current camera's ray through it meets the canvas
    /// plane. False when there is no camera or the ray misses the plane (`distance` then unset).
    bool screen_to_canvas(vec2 pixel, vec2& out, float* distance = nullptr) const;
    /// The same for a world-space canvas seen through `cam` (the current camera when null).
    bool screen_to_canvas(vec2 pixel, vec2& out, float* distance, const camera* cam) const;

    /// The outermost canvas on `o` or above it (enabled or not); nullptr when none.
    static canvas* of(const engine::object& o);

    /// Every canvas that has woken and still exists in `w`, in no particular order (the layout
    /// and drawing passes take theirs from here instead of walking every object).
    static const std::vector<canvas*>& awake_canvases(const engine::world& w);

    canvas() = default;
    ~canvas() override;
    void awake() override;

private:
    vec2 screen_{1280, 720};
    mutable bool warned_ = false;
    std::vector<canvas*>* listed_in_ = nullptr;
};

}  // namespace engine::ui
