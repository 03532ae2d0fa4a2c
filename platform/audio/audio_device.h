#pragma once
// Where the mixed sound goes. The mixer hands each frame's samples (stereo, interleaved, 44.1 kHz,
// each in [-1, 1]) to its device from the game thread.
//
// The null device listens to nothing: the mixer then skips rendering and only advances playback,
// so headless runs keep the same playback times and `is_playing` as runs with sound.

#include <cstddef>
#include <string_view>

namespace engine {

class audio_device {
public:
    virtual ~audio_device() = default;
    virtual std::string_view name() const = 0;
    /// False when the samples would be thrown away (the mixer then does not render them).
    virtual bool wants_samples() const { return true; }
    /// `frames` stereo frames: 2 * frames floats.
    virtual void submit(const float* stereo, std::size_t frames) = 0;
};

class null_audio_device final : public audio_device {
public:
    std::string_view name() const override { return "null"; }
    bool wants_samples() const override { return false; }
    void submit(const float*, std::size_t) override {}
};

}  // namespace engine
