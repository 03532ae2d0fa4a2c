#pragma once
// A world with a mixer whose output can be read back, and clips with known samples.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace audio_test {

inline constexpr float frame_dt = 1.0f / 30.0f;

/// Keeps every sample it is given.
struct capture_device final : engine::audio_device {
    explicit capture_device(std::vector<float>& sink) : out(sink) {}
    std::string_view name() const override { return "capture"; }
    void submit(const float* stereo, std::size_t frames) override { out.insert(out.end(), stereo, stereo + 2 * frames); }
    std::vector<float>& out;
};

/// A clip holding one value throughout (a mono one when `right` is NaN).
inline engine::audio_clip_ptr constant_clip(float seconds, float left, float right = NAN) {
    const auto frames = static_cast<std::size_t>(seconds * engine::audio_sample_rate);
    if (std::isnan(right)) return engine::audio_clip::make("constant", 1, std::vector<float>(frames, left));
    std::vector<float> s(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) s[2 * i] = left, s[2 * i + 1] = right;
    return engine::audio_clip::make("constant", 2, std::move(s));
}

class AudioWorld : public ::testing::Test {
protected:
    engine::world w;
    engine::audio_mixer& mixer = engine::audio_mixer::of(w);
    std::vector<float> mixed;

    void capture() { mixer.set_device(std::make_unique<capture_device>(mixed)); }
    engine::audio_source& source(engine::audio_clip_ptr clip, std::string name = "Source") {
        return w.create_object(std::move(name)).add_component<engine::audio_source>(std::move(clip));
    }
    /// Steps one frame and gives the left and right samples it mixed.
    std::vector<float> frame() {
        mixed.clear();
        w.step(frame_dt);
        return mixed;
    }
};

}  // namespace audio_test
