#pragma once
// The world's mixer: sums every playing voice of every enabled source at the end of each frame,
// scaled by the master volume, and hands the result to its device. Made on first use by
// `audio_mixer::of(world)` with the null device; the windowed game calls `open_sdl_device`.
//
// Each frame moves playback on by the frame's unscaled time, on any device (a frame longer than
// a second renders only its last second). The mix is clamped to [-1, 1].

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/world.h"

namespace engine {

class audio_source;

class audio_mixer final : public frame_system {
    struct only_through_of {
        explicit only_through_of() = default;
    };

public:
    /// The world's mixer, created and hooked into the frame on first use. The only way to make one.
    static audio_mixer& of(world& w);

    explicit audio_mixer(only_through_of);
    ~audio_mixer() override;

    float master_volume() const { return master_; }
    /// Clamped to 0..1; NaN is taken as 0 (with a log line).
    void set_master_volume(float v);

    /// Switches to the sound card. On failure logs one line and keeps the current device.
    bool open_sdl_device();
    /// Replaces the device; nullptr means the null device.
    void set_device(std::unique_ptr<audio_device> device);
    const audio_device& device() const { return *device_; }

    /// Voices sounding now: main clips plus one-shots, on every source.
    std::size_t playing_voice_count() const;

    void end_frame(world& w) override;

private:
    friend class audio_source;
    void add(audio_source& s);
    void remove(audio_source& s);
    void advance(double seconds);
    void move_voices(std::size_t frames);
    void render(std::size_t frames);

    std::unique_ptr<audio_device> device_;
    std::vector<audio_source*> sources_;  // enabled sources, in the order they joined
    std::vector<float> scratch_;
    double frame_carry_ = 0;  // fractional output frames not yet rendered
    float master_ = 1.0f;
};

}  // namespace engine
