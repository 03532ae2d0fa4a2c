#pragma once
// A camera: looks along its object's +Z with +Y up. Of the enabled cameras on active objects,
// the one with the highest priority renders; among equal priorities the one switched on most
// recently wins, so enabling a camera takes over the view.
//
// Matrices: the view is the inverse of the camera's pose (scale ignored), still left-handed;
// the projection is a left-handed perspective onto GL clip space (z from -w at the near plane
// to +w at the far plane).

#include <cstdint>

#include "platform/core/ray.h"
#include "platform/core/world.h"

namespace engine {


class camera : public component {
public:
    float priority() const { return priority_; }
    void set_priority(float p);
    /// Vertical field of view in degrees; values outside (0, 180) are refused with a log line.
    float field_of_view() const { return fov_; }
    void set_field_of_view(float degrees);
    float near_clip() const { return near_; }
    float far_clip() const { return far_; }
    /// Refused with a log line unless 0 < near < far, both finite.
    void set_clip_planes(float near_clip, float far_clip);
    vec4 clear_color() const { return clear_; }
    void set_clear_color(vec4 c) { clear_ = c; }

    mat4 view_matrix() const;
    /// `aspect` is width / height; a non-positive or non-finite aspect is taken as 1.
    mat4 projection_matrix(float aspect) const;
    /// The ray from the camera through a pixel (origin bottom-left, y up) of a width x height view.
    ray screen_point_to_ray(vec2 pixel, int width, int height) const;
    /// Pixel position (origin bottom-left) and, in z, the distance in front of the camera.
    vec3 world_to_screen_point(vec3 p, int width, int height) const;

    /// The camera that renders now, or nullptr.
    static camera* current(const engine::world& w);

    void on_enable() override;

private:
    float priority_ = 0;
    float fov_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    vec4 clear_{0.19f, 0.30f, 0.47f, 1};
    std::uint64_t enabled_order_ = 0;
};

}  // namespace engine
