#pragma once
// Drives float setters on any target (a UI rectangle's width, a panel's opacity, a fader) from
// curves over time, and sends its events to the object's animation_events table like a clip.
//
// Each frame, in late_update: the time advances by the frame time (scaled, or real time in
// unscaled mode) times `speed`, wrapping when looping and stopping at the length otherwise;
// every track then gets its curve's value at that time (so a speed of 0 holds the current
// value); events passed on the way fire once per pass. A track whose target is gone is skipped.
// The length is the set one, or when none is set the last key or event time.

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animation_events.h"
#include "platform/anim/curve.h"
#include "platform/core/world.h"

namespace engine {

class property_animation : public component {
public:
    using setter = std::function<void(float)>;

    /// `set` runs only while `target` lives.
    void add_track(float_curve curve, const tracked& target, setter set);
    /// `set(value)` on `target`, e.g. add_track(curve, group, &canvas_group::set_alpha).
    template <class T>
    void add_track(float_curve curve, T& target, void (T::*set)(float)) {
        handle<T> h(target);
        add_track(std::move(curve), target, [h, set](float v) {
            if (T* t = h.get()) (t->*set)(v);
        });
    }
    void add_event(animation_event e);
    void add_event(float time, std::string function);
    std::size_t track_count() const { return tracks_.size(); }

    float speed = 1;
    bool loop = false;
    animation_update_mode update_mode = animation_update_mode::normal;

    float length() const;
    /// A length that is not a finite, non-negative number is refused with a log line.
    void set_length(float seconds);
    float playback_time() const { return static_cast<float>(time_); }
    float normalized_time() const;
    /// Not looping and at (or past) the end.
    bool finished() const;

    /// Back to time 0: the tracks take their start values at once, and events at time 0 fire
    /// on the next step.
    void restart();
    /// Jumps to a time (clamped to [0, length]; wrapped when looping) without firing events.
    void set_time(float seconds);

    void late_update() override;

private:
    struct track {
        float_curve curve;
        std::weak_ptr<char> alive;
        setter set;
    };
    void apply();

    std::vector<track> tracks_;
    std::vector<animation_event> events_;
    float length_ = 0;
    double time_ = 0;
    bool fresh_ = true;
    unreceived_names unreceived_;
};

}  // namespace engine
