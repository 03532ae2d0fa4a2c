#pragma once
// One playing instance of a clip: a position in clip frames and the rules for moving it on.
// A source owns its voices (its main clip and its one-shots); the mixer renders and advances them.
//
// The position only moves through `advance`, whether or not the samples are rendered, so a run
// with a sound device and a headless run keep identical playback positions.

#include <cstddef>

#include "platform/audio/audio_clip.h"

namespace engine {

struct voice {
    audio_clip_ptr clip;
    double position = 0;     // in clip frames; fractional between two frames
    float volume = 1;        // the one-shot's own scale; 1 for the main clip
    float last_gain = -1;    // the gain of the last rendered block; negative before the first

    /// Moves on by `frames` output frames at playback rate `rate` (> 0). A looping voice wraps;
    /// a non-looping one returns false once it has run past its last frame.
    bool advance(std::size_t frames, double rate, bool loop);

    /// Adds `frames` stereo frames of this voice to `out` (interleaved L R), reading at `rate`
    /// with linear interpolation. The gain ramps from the previous block's gain to `gain` over
    /// the first few milliseconds so volume changes do not click. Does not move the position.
    void mix(float* out, std::size_t frames, double rate, bool loop, float gain);
};

}  // namespace engine
