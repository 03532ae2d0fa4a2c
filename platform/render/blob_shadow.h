#pragma once
// A soft dark disc under an object: each frame the ground is found straight below the
// object (render_settings' probe, or the plane y = 0 without one) and the disc is laid on it,
// fading out as the object rises towards `fade_distance` above the ground. Nothing is drawn
// when no ground lies within `max_distance`. The probe may hit the object's own collider;
// give it a layer mask that skips the object.

#include "platform/core/world.h"

namespace engine {

class blob_shadow : public component {
public:
    /// Diameter of the disc in metres.
    float size() const { return size_; }
    float opacity() const { return opacity_; }
    float fade_distance() const { return fade_; }
    float max_distance() const { return max_distance_; }
    // Non-finite or negative values are refused with a log line; opacity is clamped to [0, 1].
    void set_size(float s);
    void set_opacity(float o);
    void set_fade_distance(float d);
    void set_max_distance(float d);

    /// Opacity of the disc at `height` metres above the ground.
    float opacity_at(float height) const;

private:
    float size_ = 1.0f;
    float opacity_ = 0.6f;
    float fade_ = 4.0f;
    float max_distance_ = 20.0f;
};

}  // namespace engine
