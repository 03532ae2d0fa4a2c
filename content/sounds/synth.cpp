/*
 * Generates samples and shapes them into buffers for the recipes to layer. Noise, oscillators and
 * filters keep their state between calls, so each needs one call per sample, in time order, and an
 * instance of its own for each voice. The envelopes depend on their arguments alone and can be
 * evaluated at any time. Finished layers are mixed with `add`, then levelled with `normalize`;
 * edge fades come last, since they can only lower the peak.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

buffer silence(float seconds) { return buffer(frames_of(seconds), 0.0f); }

// Twelve semitones double the pitch: 81 gives 440 * 2^(12/12) = 880 Hz.
float note_hz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

float noise::next() {
    // These shifts turn a state of 0 into 0 for good, which is why the constructor replaces a zero
    // seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
}

namespace {
// Smooths the jump of a naive wave at phase 0 (t in cycles, dt the phase step).
float poly_blep(float t, float dt) {
    // The correction is -1 right at the jump and fades to 0 one step later. With a `dt` of 0
    // neither branch is taken, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

float oscillator::next(float hz) {
    // At most half a cycle per sample, so the single subtraction below is enough to bring the
    // phase back into [0, 1). A negative pitch stands still.
    const float dt = std::clamp(hz / rate, 0.0f, 0.5f);
    const float t = phase_;
    float v = 0;
    switch (wave_) {
        case wave::sine: v = std::sin(two_pi * t); break;
        case wave::triangle: v = 1.0f - 4.0f * std::fabs(t - 0.5f); break;
        case wave::saw: v = 2.0f * t - 1.0f - poly_blep(t, dt); break;
        case wave::square: {
            v = t < duty_ ? 1.0f : -1.0f;
            v += poly_blep(t, dt);
            // The phase counted from the falling edge: with a duty of 0.4, t = 0.3 gives -0.1,
            // wrapped to 0.9. That edge is corrected with the opposite sign to the rising one at
            // 0.
            float t2 = t - duty_;
            if (t2 < 0) t2 += 1.0f;
            v -= poly_blep(t2, dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
}

float adsr(float t, float length, float attack, float decay, float sustain, float release) {
    if (t < 0 || t > length) return 0;
    float v;
    if (t < attack) v = t / attack;
    else if (t < attack + decay) v = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else v = sustain;
    const float to_end = length - t;
    // The release scales whatever level the note has reached, so a note too short for its decay
    // still ends at 0.
    if (to_end < release) v *= to_end / release;
    return v;
}

float strike(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float filter::process(float x, float cutoff_hz) {
    // Two passes per sample keep the filter stable up to a quarter of the sample rate.
    if (cutoff_hz != cutoff_) {
        cutoff_ = cutoff_hz;
        // 2 sin(x) for x <= 0.38, by its series (accurate to 1e-5 there; far cheaper than sin).
        const float x = pi * std::clamp(cutoff_hz, 20.0f, rate * 0.24f) / (2.0f * rate), x2 = x * x;
        f_ = 2.0f * x * (1.0f - x2 / 6.0f * (1.0f - x2 / 20.0f));
    }
    const float f = f_;
    float high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        // The order matters: `high` uses the new `low_`, and `band_` uses the new `high`.
        low_ += f * band_;
        high = x - low_ - damp_ * band_;
        band_ += f * high;
    }
    switch (mode_) {
        case mode::low: return low_;
        case mode::band: return band_;
        case mode::high: return high;
    }
    return low_;
}

void add(buffer& dst, const buffer& src, std::size_t offset, float gain) {
    // Growing first fills any gap before `offset` with silence; a shorter `src` leaves the rest of
    // `dst` as it was.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void normalize(buffer& b, float peak) {
    float m = 0;
    for (float x : b) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& x : b) x *= k;
}

void fade_edges(buffer& b, float in_seconds, float out_seconds) {
    const std::size_t n = b.size();
    // Fades are cut to the clip's length, so very short and empty clips stay within bounds.
    const std::size_t fin = std::min(frames_of(in_seconds), n), fout = std::min(frames_of(out_seconds), n);
    for (std::size_t i = 0; i < fin; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fin);
    for (std::size_t i = 0; i < fout; ++i) b[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fout);
}

}  // namespace content::synth
