/*
 * Rendering and moving on are separate steps: mix works on a copy of the position, and advance
 * changes the member. A block therefore has to be mixed before advance moves past it, with the
 * same frames and rate. One template serves both sample formats, with the sample_at overloads
 * turning each into float.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr std::size_t ramp_frames = 256;  // about 6 ms
}

// In a clip of 100 frames, position 95 plus 10 frames at rate 1 gives 105: a looping voice goes on
// at 5, the other kind returns false. A missing or empty clip counts as finished even when
// looping.
bool voice::advance(std::size_t frames, double rate, bool loop) {
    if (!clip || clip->empty()) return false;
    const auto length = static_cast<double>(clip->frames());
    position += static_cast<double>(frames) * rate;
    if (position < length) return true;
    if (!loop) return false;
    position = std::fmod(position, length);
    return true;
}

namespace {

float sample_at(const float* s, std::size_t i) { return s[i]; }
float sample_at(const std::int16_t* s, std::size_t i) { return static_cast<float>(s[i]) * audio_clip::int16_scale; }

template <class Sample>
void mix_samples(const Sample* s, std::size_t length, bool stereo, double position, float* out, std::size_t frames,
                 double rate, bool loop, float from, float gain) {
    const auto flength = static_cast<double>(length);
    const std::size_t ramp = std::min(frames, ramp_frames);
    double p = position;
    for (std::size_t i = 0; i < frames; ++i) {
        // Tested before each read, so i0 stays below length. fmod also copes with a rate that
        // jumps over several lengths of a short clip.
        if (p >= flength) {
            if (!loop) break;
            p = std::fmod(p, flength);
        }
        const auto i0 = static_cast<std::size_t>(p);
        const auto frac = static_cast<float>(p - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        // The last frame blends into the first when looping, and into silence otherwise.
        const bool has_next = i1 < length || loop;
        if (i1 >= length) i1 = 0;
        // Going from 0 to 1 over 256 frames, frame 64 gets 0.25. A shorter block squeezes the
        // whole ramp into itself, so the next one can start from this gain.
        const float g = i < ramp ? from + (gain - from) * (static_cast<float>(i) / static_cast<float>(ramp)) : gain;
        if (stereo) {
            const float l0 = sample_at(s, 2 * i0), r0 = sample_at(s, 2 * i0 + 1);
            const float l1 = has_next ? sample_at(s, 2 * i1) : 0.0f, r1 = has_next ? sample_at(s, 2 * i1 + 1) : 0.0f;
            out[2 * i] += (l0 + (l1 - l0) * frac) * g;
            out[2 * i + 1] += (r0 + (r1 - r0) * frac) * g;
        } else {
            const float a = sample_at(s, i0), b = has_next ? sample_at(s, i1) : 0.0f;
            const float v = (a + (b - a) * frac) * g;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        }
        p += rate;
    }
}

}  // namespace

void voice::mix(float* out, std::size_t frames, double rate, bool loop, float gain) {
    // The first block has no earlier gain and starts at its own, without a fade-in.
    const float from = last_gain < 0 ? gain : last_gain;
    last_gain = gain;
    if (!clip || clip->empty() || (from == 0 && gain == 0)) return;

    const std::size_t length = clip->frames();
    const bool stereo = clip->channels() == 2;
    if (const float* s = clip->float_samples())
        mix_samples(s, length, stereo, position, out, frames, rate, loop, from, gain);
    else
        mix_samples(clip->int16_samples(), length, stereo, position, out, frames, rate, loop, from, gain);
}

}  // namespace engine
