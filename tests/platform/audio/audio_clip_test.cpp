// Clips fix bad sample data instead of passing it to the mix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace {

// Builds clips from good and bad sample data, then compares the stored samples, the channel count
// and the number of log lines with what the repair should leave. Clips are made either directly
// from a vector or through a callable that returns the pcm, which can also ask for 16-bit storage
// or pass the right channel separately. A log capture is opened before the clip is built, because
// the repairs are counted from it.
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
        // Must match the total above, so each repair is logged under the clip's name. The last
        // case needs two: one for clamping, one for the dropped half frame.
        EXPECT_EQ(log.count(c.what), static_cast<int>(c.lines));
    }
}

TEST(AudioClip, SixteenBitClipsKeepEverySampleWithinRoundingAndNoLouder) {
    const std::vector<float> in = {0.0f, 1.0f, -1.0f, 0.5f, -0.95f, 0.123456f, 1e-6f, 3.0f, NAN, -0.25f};
    engine::log_capture log;
    const auto clip = engine::audio_clip::make_deferred(
        "sixteen", [&] { return engine::audio_clip::pcm{2, in, engine::audio_clip::storage::int16}; });
    ASSERT_EQ(clip->frames(), 5u);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->float_samples(), nullptr);
    ASSERT_NE(clip->int16_samples(), nullptr);
    EXPECT_EQ(log.count("sixteen"), 2);  // the loud and the non-finite sample, as for float clips
    const std::vector<float> out = clip->samples();
    ASSERT_EQ(out.size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        SCOPED_TRACE(i);
        const float want = std::isfinite(in[i]) ? std::clamp(in[i], -1.0f, 1.0f) : 0.0f;
        EXPECT_NEAR(out[i], want, 1.0f / 32767.0f);
        // Together with the tolerance this demands rounding toward zero: 0.5 is 16383.5 steps of
        // 1/32767, so 16383 passes while 16384 would come back louder.
        EXPECT_LE(std::fabs(out[i]), std::fabs(want));
    }
    // Full scale has to survive exactly; the tolerance in the loop would also accept a value just
    // below it.
    EXPECT_EQ(out[1], 1.0f);
    EXPECT_EQ(out[2], -1.0f);
}

TEST(AudioClip, TwoChannelsGivenApartAreInterleavedAndCheckedLikeOne) {
    using storage = engine::audio_clip::storage;
    // The left side sets the length: a short right is filled with silence and a long one cut, both
    // without a log line. In the last case NaN and -INFINITY share one line and the clamped 2.0
    // adds the other.
    struct {
        const char* what;
        std::vector<float> left, right, expect;
        int lines;
    } const cases[] = {
        {"pair", {0.1f, 0.2f}, {-0.3f, 0.4f}, {0.1f, -0.3f, 0.2f, 0.4f}, 0},
        {"short right", {0.1f, 0.2f, 0.3f}, {0.5f}, {0.1f, 0.5f, 0.2f, 0.0f, 0.3f, 0.0f}, 0},
        {"long right", {0.1f}, {0.5f, 0.6f}, {0.1f, 0.5f}, 0},
        {"bad samples", {NAN, 2.0f}, {0.5f, -INFINITY}, {0.0f, 0.5f, 1.0f, 0.0f}, 2},
    };
    for (const auto& c : cases)
        for (storage kept : {storage::float32, storage::int16}) {
            SCOPED_TRACE(std::string(c.what) + (kept == storage::int16 ? ", 16 bits" : ", floats"));
            engine::log_capture log;
            const auto clip = engine::audio_clip::make_deferred(
                c.what, [&] { return engine::audio_clip::pcm{1, c.left, kept, c.right}; });
            EXPECT_EQ(clip->channels(), 2);
            ASSERT_EQ(clip->frames(), c.left.size());
            const std::vector<float> out = clip->samples();
            ASSERT_EQ(out.size(), c.expect.size());
            // Float storage gets a tolerance of zero, so those samples must match exactly.
            for (std::size_t i = 0; i < out.size(); ++i)
                EXPECT_NEAR(out[i], c.expect[i], kept == storage::int16 ? 1.0f / 32767.0f : 0.0f) << i;
            EXPECT_EQ(log.count(c.what), c.lines);
        }
}

TEST(AudioClip, LengthIsFramesAtTheSampleRate) {
    // 44100 values are 22050 stereo frames, hence half a second; counting values instead of frames
    // would give a whole one.
    const auto stereo = engine::audio_clip::make("s", 2, std::vector<float>(2 * 22050));
    EXPECT_EQ(stereo->frames(), 22050u);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
    EXPECT_TRUE(engine::audio_clip::make("e", 1, {})->empty());
}

}  // namespace
