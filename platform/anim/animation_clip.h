#pragma once
// A clip as data: keyframed local position, rotation (Euler degrees, see math.h) and scale of
// child objects named by path from the animated object ("Hips/Spine/Head"; an empty path is the
// animated object itself), float curves that drive animator parameters (a foot-step curve), and
// events at times. Clips are built once and shared read-only by pointer.
//
// Length: the set length, or when none is set (0) the last key or event time. A length that is
// not a finite, non-negative number is refused with a log line. A looping clip wraps its time
// into [0, length); a clip that does not loop holds its last pose.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_event.h"
#include "platform/anim/curve.h"

namespace engine {

enum class transform_property { position, rotation, scale };

struct transform_track {
    std::string path;
    transform_property property = transform_property::position;
    vec3_curve curve;
};

struct parameter_curve {
    std::string parameter;
    float_curve curve;
};

class animation_clip {
public:
    explicit animation_clip(std::string clip_name = "clip", float clip_length = 0, bool looping = false);

    std::string name;
    bool loop = false;

    float length() const;
    void set_length(float seconds);

    animation_clip& position(std::string path, std::initializer_list<keyframe<vec3>> keys,
                             interpolation how = interpolation::smooth);
    animation_clip& rotation(std::string path, std::initializer_list<keyframe<vec3>> keys,
                             interpolation how = interpolation::smooth);
    animation_clip& scale(std::string path, std::initializer_list<keyframe<vec3>> keys,
                          interpolation how = interpolation::smooth);
    /// A track; a second track for the same path and property replaces the first.
    animation_clip& add_track(transform_track track);
    animation_clip& parameter(std::string parameter_name, std::initializer_list<keyframe<float>> keys,
                              interpolation how = interpolation::smooth);
    animation_clip& add_parameter_curve(parameter_curve c);
    animation_clip& event(float time, std::string function);
    /// Events are kept in time order (equal times in the order added).
    animation_clip& add_event(animation_event e);

    const std::vector<transform_track>& tracks() const { return tracks_; }
    /// Moves on with every track added or replaced (a cache of sampled tracks keys on it).
    std::uint64_t track_revision() const { return track_revision_; }
    const std::vector<parameter_curve>& parameter_curves() const { return curves_; }
    const std::vector<animation_event>& events() const { return events_; }

    /// Clip time at an unwrapped playback time: wrapped when looping, clamped otherwise.
    float clip_time(double playback_time) const;
    /// Seconds one pass takes for state timing: the length, or 1 for a clip of length 0.
    float pass_length() const;

private:
    std::vector<transform_track> tracks_;
    std::uint64_t track_revision_ = 0;
    std::vector<parameter_curve> curves_;
    std::vector<animation_event> events_;
    float length_ = 0;
};

using clip_ptr = std::shared_ptr<const animation_clip>;

}  // namespace engine
