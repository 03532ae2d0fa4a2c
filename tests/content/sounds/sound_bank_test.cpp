// The synthesised sound bank: every clip is usable, the loops have no seam, the synthesis is
// deterministic. (How long it takes is measured in bench/audio_bench.cpp.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sounds/sound_bank.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace {

// Reads clips from one shared bank by name and checks their raw samples: their range, their first
// and last values, and the step from the last frame back to the first. The determinism test builds
// a second bank and compares it with the shared one, and the last test plays a clip through an
// audio source in a world. The shared bank is reached by const reference.
const content::sound_bank& bank() { return content::sound_bank::shared(); }

TEST(SoundBank, HoldsEverySoundTheGameNames) {
    for (const char* name : {"steps", "steps_2", "steps_3", "jump", "land", "checkpoint", "shot", "wrong_shot",
                             "success", "alert", "gong", "click", "clock", "win", "fail", "fail_2", "teleport",
                             "transform", "crunch", "glass_break", "punch", "damage", "coin", "countdown",
                             "doll_song", "red_light", "pip", "trigger_enter", "drop", "action", "meme_1", "meme_2",
                             "meme_3", "meme_4", "music", "dance_music"})
        EXPECT_TRUE(bank().has(name)) << name;
    // The capture has to be alive before the lookup, because a missing name gives null plus a log
    // line that holds the name.
    engine::log_capture log;
    EXPECT_EQ(bank().find("no_such_sound"), nullptr);
    EXPECT_TRUE(log.contains("no_such_sound"));
}

TEST(SoundBank, EveryClipIsAudibleFiniteAndNeverClips) {
    for (const auto& name : bank().names()) {
        SCOPED_TRACE(name);
        const auto clip = bank().find(name);
        ASSERT_TRUE(clip);
        ASSERT_FALSE(clip->empty());
        EXPECT_EQ(clip->name(), name);
        EXPECT_LT(clip->length(), 16.5f);
        float peak = 0;
        for (float x : clip->samples()) {
            // NaN has to be caught here: std::max(peak, NaN) keeps the old peak, so the limits
            // below would not notice it.
            ASSERT_TRUE(std::isfinite(x));
            peak = std::max(peak, std::fabs(x));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.95f);
        if (!bank().loops(name)) {  // no click when a one-off sound starts or ends
            EXPECT_EQ(clip->samples().front(), 0.0f);
            EXPECT_EQ(clip->samples().back(), 0.0f);
            EXPECT_LT(clip->length(), 4.0f);
        }
    }
}

TEST(SoundBank, LoopsRepeatWithoutAClick) {
    for (const char* name : {"music", "dance_music", "action", "clock"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(bank().loops(name));
        const auto clip = bank().find(name);
        const auto& s = clip->samples();
        const std::size_t ch = static_cast<std::size_t>(clip->channels());
        // The step across the seam is no bigger than the steps inside the loop.
        float largest_step = 0;
        // Samples are interleaved, so the same channel one frame earlier is ch places back: in
        // stereo, s[2] is compared with s[0] and s[3] with s[1].
        for (std::size_t i = ch; i < s.size(); ++i) largest_step = std::max(largest_step, std::fabs(s[i] - s[i - ch]));
        for (std::size_t c = 0; c < ch; ++c) {
            const float seam = std::fabs(s[c] - s[s.size() - ch + c]);
            EXPECT_LT(seam, 0.05f) << "channel " << c;
            // The fixed limit alone would let a quiet clip jump audibly against its own small
            // steps.
            EXPECT_LE(seam, largest_step);
        }
    }
    const auto music = bank().find("music");
    EXPECT_EQ(music->channels(), 2);
    EXPECT_GE(music->length(), 8.0f);
    EXPECT_LE(music->length(), 16.0f);
}

TEST(SoundBank, SynthesisIsDeterministic) {
    // A bank of its own, since comparing the shared one with itself would prove nothing.
    const content::sound_bank again;
    EXPECT_GT(again.synthesis_seconds(), 0.0);
    ASSERT_EQ(again.names(), bank().names());
    for (const auto& name : bank().names()) EXPECT_EQ(again.find(name)->samples(), bank().find(name)->samples()) << name;
}

TEST(SoundBank, TheMusicLoopsOnASource) {
    engine::world w;
    auto& s = w.create_object("Music").add_component<engine::audio_source>(bank().find("music"));
    s.loop = true;
    s.play();
    // One second past the end: a 10 s clip run for 11 s has wrapped and stands near 1.0.
    w.run_for(s.clip_length() + 1.0f);
    EXPECT_TRUE(s.is_playing());
    EXPECT_NEAR(s.time(), 1.0f, 0.05f);
}

}  // namespace
