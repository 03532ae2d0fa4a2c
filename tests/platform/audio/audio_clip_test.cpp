// Clips fix bad sample data instead of passing it to the mix.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace {

TEST(AudioClip, BadDataIsFixedWithALogLine) {
    struct {
        const char* what;
        int channels;
        std::vector<float> in;
        int expect_channels;
        std::vector<float> expect;
        std::size_t lines;
    } const cases[] = {
        {"good stereo", 2, {0.1f, 0.2f, 0.3f, 0.4f}, 2, {0.1f, 0.2f, 0.3f, 0.4f}, 0},
        {"no channels", 0, {0.1f, 0.2f}, 1, {0.1f, 0.2f}, 1},
        {"three channels", 3, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 2, {0.1f, 0.2f, 0.4f, 0.5f}, 1},
        {"partial frame", 2, {0.1f, 0.2f, 0.3f}, 2, {0.1f, 0.2f}, 1},
        {"not finite", 1, {NAN, INFINITY, 0.5f}, 1, {0.0f, 0.0f, 0.5f}, 1},
        {"too loud and partial", 2, {1.5f, -3.0f, 0.5f}, 2, {1.0f, -1.0f}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::log_capture log;
        const auto clip = engine::audio_clip::make(c.what, c.channels, c.in);
        EXPECT_EQ(clip->channels(), c.expect_channels);
        EXPECT_EQ(clip->samples(), c.expect);
        EXPECT_EQ(log.lines().size(), c.lines);
        EXPECT_EQ(log.count(c.what), static_cast<int>(c.lines));
    }
}

TEST(AudioClip, LengthIsFramesAtTheSampleRate) {
    const auto stereo = engine::audio_clip::make("s", 2, std::vector<float>(2 * 22050));
    EXPECT_EQ(stereo->frames(), 22050u);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
    EXPECT_TRUE(engine::audio_clip::make("e", 1, {})->empty());
}

}  // namespace
