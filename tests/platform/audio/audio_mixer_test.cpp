// The mix: gains, mute, stereo, pitch resampling, devices.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio_fixture.h"
#include "platform/core/log.h"

namespace {

using audio_test::AudioWorld;
using audio_test::constant_clip;
using audio_test::frame_dt;

// Every left and every right sample of `stereo` equals (l, r).
void expect_constant(const std::vector<float>& stereo, float l, float r) {
    // An empty buffer would skip the loop and pass unnoticed. A failed ASSERT here leaves only
    // this helper; the calling test goes on.
    ASSERT_FALSE(stereo.empty());
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        ASSERT_NEAR(stereo[i], l, 1e-5f) << "frame " << i / 2;
        ASSERT_NEAR(stereo[i + 1], r, 1e-5f) << "frame " << i / 2;
    }
}

TEST_F(AudioWorld, EachFrameRendersItsUnscaledTime) {
    capture();
    source(constant_clip(5.0f, 0.1f)).play();
    w.run_for(1.0f);  // 30 frames of 1/30 s: 1470 frames each
    // The size counts both sides: 30 times 1470 is 44100 frames, or 88200 samples.
    EXPECT_EQ(mixed.size(), 2u * engine::audio_sample_rate);
}

TEST_F(AudioWorld, GainsMultiplyAndStereoIsKept) {
    capture();
    auto& s = source(constant_clip(5.0f, 0.8f, -0.4f));
    s.play();
    // Checked from the very first sample, so a new voice has to start at its full gain; only later
    // changes of gain glide.
    expect_constant(frame(), 0.8f, -0.4f);
    auto& mono = source(constant_clip(5.0f, 0.1f));
    mono.play();
    // The two voices are summed per side: 0.8 + 0.1 on the left, -0.4 + 0.1 on the right.
    expect_constant(frame(), 0.9f, -0.3f);  // mono goes to both sides
    mono.stop();

    struct {
        float master, volume;
    } const cases[] = {{0.5f, 1.0f}, {1.0f, 0.25f}, {0.5f, 0.5f}, {0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " x " << c.volume);
        mixer.set_master_volume(c.master);
        s.set_volume(c.volume);
        frame();  // the gain glides to its new value over the first few milliseconds
        const float g = c.master * c.volume;
        // For the third case the gain is 0.5 x 0.5 = 0.25, giving 0.2 and -0.1. The stopped mono
        // source must add nothing, or both sides would be 0.1 x master too high.
        expect_constant(frame(), 0.8f * g, -0.4f * g);
    }
}

TEST_F(AudioWorld, MuteSilencesButPlaybackMovesOn) {
    capture();
    auto& s = source(constant_clip(2.0f, 0.5f));
    s.mute = true;
    s.play();
    expect_constant(frame(), 0.0f, 0.0f);
    w.run_for(0.5f);
    // One frame from the check above plus the half second: the muted clip's position has moved by
    // all of it.
    EXPECT_NEAR(s.time(), 0.5f + frame_dt, 1e-3f);
    s.mute = false;
    // Left unchecked, so a gradual return from mute can't fail the comparison; the next frame must
    // be at full level.
    frame();
    expect_constant(frame(), 0.5f, 0.5f);
}

TEST_F(AudioWorld, OneShotsAddUp) {
    capture();
    auto& s = source(nullptr);
    s.play_one_shot(constant_clip(1.0f, 0.25f), 0.5f);
    s.play_one_shot(constant_clip(1.0f, 0.25f));
    // Set after both shots have begun, yet it scales them too: (0.25 x 0.5 + 0.25) x 0.5 = 0.1875
    // on each side.
    s.set_volume(0.5f);
    frame();
    expect_constant(frame(), 0.5f * (0.125f + 0.25f), 0.5f * (0.125f + 0.25f));
}

TEST_F(AudioWorld, TheMixIsClamped) {
    capture();
    for (int i = 0; i < 4; ++i) source(constant_clip(1.0f, 0.4f)).play();
    // Four voices of 0.4 add up to 1.6, which the mix limits to 1.
    expect_constant(frame(), 1.0f, 1.0f);
}

TEST_F(AudioWorld, PitchResamplesWithInterpolation) {
    capture();
    std::vector<float> ramp(1000);
    // Each sample's value gives its own position, so an output value tells which clip position was
    // read.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    auto& s = source(engine::audio_clip::make("ramp", 1, ramp));
    s.set_pitch(0.5f);
    s.play();
    const auto out = frame();
    // At pitch 0.5 output frame n reads position n / 2, so frame 3 reads 1.5. The factor 2 in the
    // index picks the left side of the interleaved output.
    EXPECT_NEAR(out[2 * 3], 0.0015f, 1e-6f);  // halfway between samples 1 and 2
    EXPECT_NEAR(out[2 * 100], 0.05f, 1e-6f);
    s.set_pitch(2.0f);
    // Playing again starts from the beginning, so at pitch 2 output frame 100 reads sample 200.
    s.play();
    const auto fast = frame();
    EXPECT_NEAR(fast[2 * 100], 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(fast[2 * 600], 0.0f);  // the clip is over after 500 output frames
}

TEST_F(AudioWorld, SixteenBitClipsMixAsTheirFloatTwins) {
    capture();
    std::vector<float> wave(2 * 4000);
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.9f * std::sin(0.01f * static_cast<float>(i));
    const auto twin = engine::audio_clip::make("float", 2, wave);
    const auto sixteen = engine::audio_clip::make_deferred(
        "sixteen", [&] { return engine::audio_clip::pcm{2, wave, engine::audio_clip::storage::int16}; });
    auto& s = source(twin);
    s.set_pitch(0.7f);  // reads between samples, so the interpolation is compared too
    s.play();
    // frame() returns a copy, so this result outlives the next call, which clears the shared
    // buffer.
    const auto want = frame();
    // Without this the float clip would still sound under the 16-bit one and the comparison would
    // fail.
    s.stop();
    auto& t = source(sixteen, "Sixteen");
    t.set_pitch(0.7f);
    t.play();
    const auto got = frame();
    ASSERT_EQ(got.size(), want.size());
    float worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::fabs(got[i] - want[i]));
    // Guards against two silent buffers agreeing with each other.
    EXPECT_GT(std::fabs(want[2 * 500]), 0.1f);
    EXPECT_LT(worst, 2.0f / 32767.0f);
}

// Whether the samples are rendered or not, playback keeps the same clock.
TEST(AudioDevices, NullAndRenderingDevicesKeepTheSamePlayback) {
    // Steps of 0.043 s and 0.021 s are not whole numbers of sample frames, so both runs must treat
    // the remainders alike. The clip lasts about 0.54 s at pitch 1.3 and ends within the 40 steps,
    // so its end is compared as well.
    auto trace = [](bool rendering) {
        engine::world w;
        std::vector<float> sink;
        auto& mixer = engine::audio_mixer::of(w);
        if (rendering) mixer.set_device(std::make_unique<audio_test::capture_device>(sink));
        auto& s = w.create_object("S").add_component<engine::audio_source>(constant_clip(0.7f, 0.1f));
        s.set_pitch(1.3f);
        s.play();
        std::vector<float> times;
        for (int i = 0; i < 40; ++i) {
            w.step(i % 3 ? 0.021f : 0.043f);
            // A stopped source reports time 0, so -1 keeps the end apart from a position at the
            // start.
            times.push_back(s.is_playing() ? s.time() : -1.0f);
        }
        return times;
    };
    EXPECT_EQ(trace(false), trace(true));
}

TEST(AudioDevices, AFailingSoundCardFallsBackToTheNullDeviceWithOneLine) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::world w;
    auto& mixer = engine::audio_mixer::of(w);
    engine::log_capture log;
    // SDL picks its driver from the environment when audio is opened, so the variable has to be
    // set before this call.
    EXPECT_FALSE(mixer.open_sdl_device());
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(mixer.device().name(), "null");

    auto& s = w.create_object("S").add_component<engine::audio_source>(constant_clip(0.5f, 0.1f));
    s.play();
    w.run_for(0.6f);
    // The null device has to move playback along too, or the half-second clip would never end.
    EXPECT_FALSE(s.is_playing());
}

TEST(AudioDevices, TheSoundCardPathRunsOnSdlsDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        engine::world w;
        auto& mixer = engine::audio_mixer::of(w);
        const bool opened = mixer.open_sdl_device();
        ::unsetenv("SDL_AUDIODRIVER");
        // GTEST_SKIP returns from the test, so the variable has to be cleared before this line.
        if (!opened) GTEST_SKIP() << "SDL has no dummy audio driver here";
        EXPECT_EQ(mixer.device().name(), "sdl");
        auto& s = w.create_object("S").add_component<engine::audio_source>(constant_clip(0.3f, 0.1f));
        s.loop = true;
        s.play();
        w.run_for(0.5f);
        // The clip lasts 0.3 s; only looping keeps it playing after 0.5 s.
        EXPECT_TRUE(s.is_playing());
    }  // the world closes the device while its callback may be running
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
