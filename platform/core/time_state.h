#pragma once
// Clocks of a world: scaled and unscaled time, the time scale, the fixed step and the
// frame-rate target. The world advances them; components only read them (and set the
// scale and the target).

#include <algorithm>
#include <cmath>

namespace engine {

class time_state {
public:
    static constexpr float fixed_step = 0.02f;
    /// A single frame never advances scaled time by more than this (a hitch does not
    /// release a burst of fixed steps).
    static constexpr float max_frame_delta = 1.0f / 3.0f;

    /// Scaled seconds of this frame (0 while the scale is 0). Inside a fixed step: the fixed step.
    float delta_time() const { return in_fixed_step_ ? fixed_step : delta_; }
    float unscaled_delta_time() const { return unscaled_delta_; }
    /// Scaled seconds since launch; not reset by scene loads.
    float time() const { return static_cast<float>(time_); }
    double time_precise() const { return time_; }
    /// Real seconds since launch, whatever the scale.
    float unscaled_time() const { return static_cast<float>(unscaled_time_); }
    double unscaled_time_precise() const { return unscaled_time_; }
    float fixed_delta_time() const { return fixed_step; }
    long frame_count() const { return frame_count_; }

    float time_scale() const { return scale_; }
    /// Negative or non-finite scales are taken as 0.
    void set_time_scale(float s) { scale_ = std::isfinite(s) ? std::max(0.0f, s) : 0.0f; }

    int target_frame_rate() const { return target_fps_; }
    /// Frames per second the windowed loop aims at; values below 1 mean "as fast as possible".
    void set_target_frame_rate(int fps) { target_fps_ = fps; }

private:
    friend class world;
    double time_ = 0, unscaled_time_ = 0, fixed_accumulator_ = 0;
    float delta_ = 0, unscaled_delta_ = 0, scale_ = 1;
    long frame_count_ = 0;
    int target_fps_ = -1;
    bool in_fixed_step_ = false;
};

}  // namespace engine
