/*
 * Steps a clock once per frame in late_update, then pushes curve values through setters and sends
 * the events crossed on the way. Every route that moves the clock (restart, set_time, late_update)
 * ends in apply, so targets match the stored time at once. The length is recomputed from tracks
 * and events on each call unless one was set, so adding a later key or event extends a running
 * animation.
 */
#include "platform/anim/property_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/event_window.h"

namespace engine {

void property_animation::add_track(float_curve curve, const tracked& target, setter set) {
    if (!set) {
        log("property animation: a track without a setter was ignored");
        return;
    }
    tracks_.push_back({std::move(curve), target.liveness(), std::move(set)});
}

void property_animation::add_event(animation_event e) {
    // A NaN time would break the ordering that the binary search below relies on.
    if (!std::isfinite(e.time)) {
        logf("property animation: event '", e.function, "' has no valid time, dropped");
        return;
    }
    // upper_bound places an equal time after those already there: with events at 1 and 2, another
    // at 1 goes between them, so events at one time keep the order they were added in.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const animation_event& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

void property_animation::add_event(float time, std::string function) {
    animation_event e;
    e.time = time;
    e.function = std::move(function);
    add_event(std::move(e));
}

float property_animation::length() const {
    // Zero means "not set", so set_length(0) returns to the derived length.
    if (length_ > 0) return length_;
    float end = 0;
    for (const auto& t : tracks_) end = std::max(end, t.curve.end_time());
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

void property_animation::set_length(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        logf("property animation: length ", seconds, " refused");
        return;
    }
    length_ = seconds;
}

float property_animation::normalized_time() const {
    const float len = length();
    return len > 0 ? static_cast<float>(time_ / len) : 0.0f;
}

// late_update clamps to this same length, so the comparison holds exactly at the end. Without
// looping, an animation of length 0 counts as finished from the start.
bool property_animation::finished() const { return !loop && time_ >= length(); }

void property_animation::restart() {
    time_ = 0;
    fresh_ = true;
    apply();
}

void property_animation::set_time(float seconds) {
    const double len = length();
    double t = std::isfinite(seconds) ? seconds : 0.0;
    if (loop && len > 0) {
        t = std::fmod(t, len);
        // fmod keeps the sign of its first argument: with length 2, -0.5 stays -0.5 and becomes
        // 1.5 here.
        if (t < 0) t += len;
    } else {
        t = std::clamp(t, 0.0, len);
    }
    time_ = t;
    fresh_ = false;
    apply();
}

void property_animation::apply() {
    const double len = length();
    float at = static_cast<float>(time_);
    // The stored time can lie at or past the length, for instance when looping is switched on
    // after a stop at the end; time 2 of length 2 then evaluates at 0.
    if (loop && len > 0) at = static_cast<float>(std::fmod(time_, len));
    const float wrap = loop ? static_cast<float>(len) : 0.0f;
    for (const auto& t : tracks_)
        if (!t.alive.expired()) t.set(t.curve.evaluate(at, wrap));
}

void property_animation::late_update() {
    const float clock =
        update_mode == animation_update_mode::unscaled_time ? time().unscaled_delta_time() : time().delta_time();
    const float s = std::isfinite(speed) ? speed : 0.0f;
    const double len = length();
    std::vector<animation_event> passed;
    if (clock > 0 && s != 0) {
        const double from = time_;
        double to = from + static_cast<double>(clock) * s;
        if (!loop || len <= 0) to = std::clamp(to, 0.0, len);
        // Takes the unwrapped end time, so it must run before the wrap below: from 1.9 with a step
        // of 0.3 and length 2 it sees 2.2, while 0.2 is stored. fresh_ is cleared only on a frame
        // that moves the clock, so a pause right after restart keeps it.
        collect_passed_events(events_, static_cast<float>(len), loop, from, to, fresh_, passed);
        fresh_ = false;
        if (loop && len > 0 && (to >= len || to < 0)) {
            to = std::fmod(to, len);
            if (to < 0) to += len;
        }
        time_ = to;
    }
    apply();
    // Sent after apply, so receivers find the targets already at the new time.
    if (!passed.empty()) send_animation_events(object(), passed, "property animation", unreceived_);
}

}  // namespace engine
