// Playback of one source: play, stop, loop, pitch, seek, activation, enumeration.

#include <cmath>

#include "audio_fixture.h"
#include "platform/core/log.h"

namespace {

using audio_test::AudioWorld;
using audio_test::constant_clip;
using audio_test::frame_dt;

// Steps a world by simulated time and compares each source's position, playing state and voice
// count with hand-worked values. Most tests set no device, as the playback clock is under test
// here and not the samples. A source has one main clip, moved by play, stop and set_time, and a
// set of overlapping one-shots beside it; stop ends both kinds. Positions are compared with a
// small tolerance after stepping and more strictly right after a call that sets them.
TEST_F(AudioWorld, PlayAdvancesByUnscaledTimeStopRewindsAndPlayRestarts) {
    auto& s = source(constant_clip(2.0f, 0.1f));
    EXPECT_FALSE(s.is_playing());
    s.play();
    EXPECT_TRUE(s.is_playing());
    w.time().set_time_scale(0);  // a paused game still sounds
    w.run_for(0.5f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-3f);

    s.play();  // restarts
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    w.run_for(0.2f);
    EXPECT_NEAR(s.time(), 0.2f, 1e-3f);

    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    w.run_for(0.2f);
    // A stopped source stays at zero while the world steps on.
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(AudioWorld, ANonLoopingClipStopsAtItsEndALoopingOneWraps) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        auto& s = source(constant_clip(1.0f, 0.1f));
        s.loop = loop;
        s.play();
        w.run_for(0.9f);
        EXPECT_TRUE(s.is_playing());
        w.run_for(0.3f);
        EXPECT_EQ(s.is_playing(), loop);
        // After 1.2 s in all, the one-second loop is 0.2 s into its second pass, while the other
        // source has stopped and rewound to 0.
        EXPECT_NEAR(s.time(), loop ? 0.2f : 0.0f, 1e-3f);
        s.object().destroy();
    }
}

TEST_F(AudioWorld, PitchIsThePlaybackRate) {
    struct {
        float pitch, expected;
    } const cases[] = {{2.0f, 2.0f}, {0.5f, 0.5f}, {10.0f, 3.0f}, {0.0f, 0.1f}, {-1.0f, 0.1f}, {NAN, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto& s = source(constant_clip(1.0f, 0.1f));
        s.set_pitch(c.pitch);
        EXPECT_FLOAT_EQ(s.pitch(), c.expected);
        s.play();
        const float lasts = 1.0f / c.expected;
        // Checks 0.1 s before and 0.1 s after the expected end. At the lowest rate, 0.1, the
        // one-second clip lasts 10 s, so the checks fall at 9.9 s and 10.1 s.
        w.run_for(lasts - 0.1f);
        EXPECT_TRUE(s.is_playing());
        w.run_for(0.2f);
        EXPECT_FALSE(s.is_playing());
        s.object().destroy();
    }
}

TEST_F(AudioWorld, VolumeIsClampedAndNaNIsSilence) {
    engine::log_capture log;
    auto& s = source(nullptr);
    struct {
        float in, out;
    } const cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {INFINITY, 1.0f}, {NAN, 0.0f}};
    for (const auto& c : cases) {
        s.set_volume(c.in);
        EXPECT_FLOAT_EQ(s.volume(), c.out) << c.in;
        mixer.set_master_volume(c.in);
        EXPECT_FLOAT_EQ(mixer.master_volume(), c.out) << c.in;
    }
    // One line from the source and one from the mixer; the infinite and out-of-range values must
    // not be reported as NaN.
    EXPECT_EQ(log.count("NaN"), 2);
}

TEST_F(AudioWorld, OneShotsOverlapAndStopEndsThemAll) {
    auto& s = source(nullptr);
    const auto shot = constant_clip(0.3f, 0.1f);
    s.play_one_shot(shot, 0.5f);
    w.run_for(0.1f);
    s.play_one_shot(shot);
    EXPECT_EQ(s.one_shot_count(), 2u);
    // With no main clip set, the mixer's voices are the two one-shots alone.
    EXPECT_EQ(mixer.playing_voice_count(), 2u);
    EXPECT_TRUE(s.is_playing());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);  // one-shots leave the main clip alone
    w.run_for(0.25f);                 // the first has ended, the second not
    EXPECT_EQ(s.one_shot_count(), 1u);
    // About 0.45 s in; the second shot began at 0.1 s and lasts 0.3 s, so it is over and nothing
    // keeps the source playing.
    w.run_for(0.1f);
    EXPECT_FALSE(s.is_playing());

    // Goes past the limit on purpose: further shots must not raise the count above max_one_shots.
    // Which of them are dropped is not checked.
    for (int i = 0; i < 40; ++i) s.play_one_shot(shot);
    EXPECT_EQ(s.one_shot_count(), engine::audio_source::max_one_shots);
    s.stop();
    EXPECT_EQ(mixer.playing_voice_count(), 0u);
}

TEST_F(AudioWorld, SeekingIsClampedAndHonouredByTheNextPlay) {
    engine::log_capture log;
    auto& s = source(constant_clip(2.0f, 0.1f));
    // Seeking while stopped is kept and used by the next play, unlike a play during playback,
    // which starts over.
    s.set_time(1.5f);
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 1.5f);
    w.run_for(0.3f);
    EXPECT_NEAR(s.time(), 1.8f, 1e-3f);
    s.play();  // while playing: from the start
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    s.set_time(5.0f);
    // A seek past the end of a clip that doesn't loop lands just short of it, between 1.99 and 2
    // s.
    EXPECT_LT(s.time(), 2.0f);
    EXPECT_GT(s.time(), 1.99f);
    s.set_time(NAN);
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
    // One line for the seek past the end and one for NaN. Counted before the looping seek below,
    // which this check therefore doesn't cover.
    EXPECT_EQ(log.lines().size(), 2u);

    s.loop = true;
    s.set_time(5.0f);  // a looping clip wraps instead
    // 5 s into a looping 2 s clip is two whole passes and 1 s.
    EXPECT_NEAR(s.time(), 1.0f, 1e-4f);
}

TEST_F(AudioWorld, ChangingTheClipStopsTheMainClipOnly) {
    auto& s = source(constant_clip(1.0f, 0.1f));
    s.play();
    s.play_one_shot(constant_clip(1.0f, 0.1f));
    s.set_clip(constant_clip(3.0f, 0.1f));
    EXPECT_EQ(s.one_shot_count(), 1u);
    // The main voice is gone and the new clip hasn't started by itself, so the one-shot is the
    // only voice left.
    EXPECT_EQ(mixer.playing_voice_count(), 1u);
    EXPECT_FLOAT_EQ(s.clip_length(), 3.0f);
}

TEST_F(AudioWorld, SwitchingOffStopsAndASwitchedOffSourceRefusesToPlay) {
    engine::log_capture log;
    auto& s = source(constant_clip(1.0f, 0.1f));
    s.play();
    s.object().set_active(false);
    EXPECT_FALSE(s.is_playing());
    s.play();
    s.play_one_shot(s.clip());
    EXPECT_FALSE(s.is_playing());
    // Two refused calls, play and play_one_shot, share a single log line.
    EXPECT_EQ(log.count("refused"), 1);

    s.object().set_active(true);
    s.set_enabled(false);
    s.play();
    EXPECT_FALSE(s.is_playing());
    s.set_enabled(true);
    EXPECT_FALSE(s.is_playing());  // no resume
    s.play();
    EXPECT_TRUE(s.is_playing());

    s.object().destroy();
    // The voices are counted after a step, and s must not be used once its object is destroyed.
    w.step(frame_dt);
    EXPECT_EQ(mixer.playing_voice_count(), 0u);
}

TEST_F(AudioWorld, PlayOnAwakePlaysAtStartAndAtEveryReactivation) {
    auto& s = source(nullptr);
    s.play_on_awake = true;
    s.set_clip(constant_clip(1.0f, 0.1f));  // set after creation, before the first frame
    // Creation alone starts nothing; playback begins with the first step, which leaves time to set
    // the flag and the clip.
    EXPECT_FALSE(s.is_playing());
    w.step(frame_dt);
    EXPECT_TRUE(s.is_playing());
    s.object().set_active(false);
    s.object().set_active(true);
    // Checked without a step: reactivation starts playback at once, and from the beginning instead
    // of the old position.
    EXPECT_TRUE(s.is_playing());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    // Built by a scene builder: plays from the scene's first frame.
    w.register_scene("Level", [](engine::world& world) {
        auto& music = world.create_object("Music").add_component<engine::audio_source>(constant_clip(1.0f, 0.1f));
        music.play_on_awake = true;
        music.loop = true;
    });
    w.load_scene_now("Level");
    // Longer than the one-second clip, so the music is still playing only because it loops.
    w.run_for(1.5f);
    auto* music = w.find("Music")->get_component<engine::audio_source>();
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioWorld, PlayWithoutAClipLogsOnceAndDoesNothing) {
    engine::log_capture log;
    auto& s = source(nullptr);
    for (int i = 0; i < 3; ++i) {
        s.play();
        s.play_one_shot(nullptr);
    }
    EXPECT_FALSE(s.is_playing());
    // Six calls without a clip, three of each kind, log one line between them.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioWorld, SourcesOnActiveObjectsInHierarchyOrder) {
    auto& a = source(nullptr, "A");
    auto& off = source(nullptr, "Off");
    auto& child = w.create_object("Child", &a.object()).add_component<engine::audio_source>();
    auto& disabled = source(nullptr, "Disabled");
    off.object().set_active(false);
    disabled.set_enabled(false);
    const auto found = engine::audio_sources_on_active_objects(w);
    // Child was created after Off but follows its parent A directly. An inactive object leaves its
    // source out; a disabled source on an active object is still listed.
    EXPECT_EQ(found, (std::vector<engine::audio_source*>{&a, &child, &disabled}));
}

}  // namespace
