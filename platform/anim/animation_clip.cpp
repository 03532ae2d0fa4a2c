/*
 * Stores a clip's tracks, parameter curves and events, and maps playback time onto clip time. The
 * builder methods return the clip so that calls can be chained, and they funnel into add_track,
 * add_parameter_curve and add_event, which keep one track per path and property, one curve per
 * parameter and events in time order. Length is worked out on request, so it follows keys added
 * later unless one was set.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace engine {

animation_clip::animation_clip(std::string clip_name, float clip_length, bool looping)
    : name(std::move(clip_name)), loop(looping) {
    set_length(clip_length);
}

// With no set length the latest end wins: tracks ending at 0.8 and an event at 1.2 give 1.2. A
// clip with nothing in it gives 0.
float animation_clip::length() const {
    if (length_ > 0) return length_;
    float end = 0;
    for (const auto& t : tracks_) end = std::max(end, t.curve.end_time());
    for (const auto& c : curves_) end = std::max(end, c.curve.end_time());
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

// Zero is accepted and switches back to the length taken from the keys.
void animation_clip::set_length(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        logf("animation clip '", name, "': length ", seconds, " refused, using its keys");
        return;
    }
    length_ = seconds;
}

animation_clip& animation_clip::position(std::string path, std::initializer_list<keyframe<vec3>> keys,
                                         interpolation how) {
    return add_track({std::move(path), transform_property::position, vec3_curve(keys, how)});
}

animation_clip& animation_clip::rotation(std::string path, std::initializer_list<keyframe<vec3>> keys,
                                         interpolation how) {
    return add_track({std::move(path), transform_property::rotation, vec3_curve(keys, how)});
}

animation_clip& animation_clip::scale(std::string path, std::initializer_list<keyframe<vec3>> keys,
                                      interpolation how) {
    return add_track({std::move(path), transform_property::scale, vec3_curve(keys, how)});
}

animation_clip& animation_clip::add_track(transform_track track) {
    // Counted before the search, so that replacing a track also invalidates caches keyed on the
    // revision.
    ++track_revision_;
    for (auto& t : tracks_)
        if (t.path == track.path && t.property == track.property) {
            t = std::move(track);
            return *this;
        }
    tracks_.push_back(std::move(track));
    return *this;
}

animation_clip& animation_clip::parameter(std::string parameter_name, std::initializer_list<keyframe<float>> keys,
                                          interpolation how) {
    return add_parameter_curve({std::move(parameter_name), float_curve(keys, how)});
}

animation_clip& animation_clip::add_parameter_curve(parameter_curve c) {
    for (auto& existing : curves_)
        if (existing.parameter == c.parameter) {
            existing = std::move(c);
            return *this;
        }
    curves_.push_back(std::move(c));
    return *this;
}

animation_clip& animation_clip::event(float time, std::string function) {
    animation_event e;
    e.time = time;
    e.function = std::move(function);
    return add_event(std::move(e));
}

animation_clip& animation_clip::add_event(animation_event e) {
    // A NaN time compares false with everything and would break the ordering that the binary
    // search below needs.
    if (!std::isfinite(e.time)) {
        logf("animation clip '", name, "': event '", e.function, "' has no valid time, dropped");
        return *this;
    }
    // Finds the first event later than the new one, so with events at 0.5 and 1.0 another at 0.5
    // goes between them.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const animation_event& x) { return t < x.time; });
    events_.insert(it, std::move(e));
    return *this;
}

// For a length of 2, time 5 gives 1 when looping and 2 when not; time -0.5 gives 1.5 and 0. fmod
// keeps the sign of its input, hence the added length for negative times.
float animation_clip::clip_time(double playback_time) const {
    const double len = length();
    if (len <= 0 || !std::isfinite(playback_time)) return 0;
    if (!loop) return static_cast<float>(std::clamp(playback_time, 0.0, len));
    double t = std::fmod(playback_time, len);
    if (t < 0) t += len;
    return static_cast<float>(t);
}

// Callers divide by this, so it must stay above zero even for an empty clip.
float animation_clip::pass_length() const {
    const float len = length();
    return len > 0 ? len : 1.0f;
}

}  // namespace engine
