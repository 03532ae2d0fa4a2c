#pragma once
// The building blocks the sound bank is made from: oscillators, seeded noise, envelopes, simple
// filters and buffer helpers, all at 44.1 kHz mono float. Deterministic: the same calls give the
// same samples on every run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr float rate = 44100.0f;
inline constexpr float pi = 3.14159265358979f;
inline constexpr float two_pi = 2 * pi;

using buffer = std::vector<float>;

/// A buffer of silence `seconds` long.
buffer silence(float seconds);
inline std::size_t frames_of(float seconds) { return seconds > 0 ? static_cast<std::size_t>(seconds * rate + 0.5f) : 0; }

/// Equal-tempered pitch: MIDI note 69 is A4 = 440 Hz.
float note_hz(float midi);

/// White noise in [-1, 1] from a fixed seed (xorshift).
class noise {
public:
    explicit noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next();
    /// Uniform in [lo, hi].
    float range(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

enum class wave { sine, triangle, square, saw };

/// A phase-accumulating oscillator; square and saw are band-limited (polyBLEP) so high notes
/// do not alias into hiss.
class oscillator {
public:
    explicit oscillator(wave w, float duty = 0.5f) : wave_(w), duty_(duty) {}
    /// One sample at `hz`, then moves the phase on.
    float next(float hz);
    void set_phase(float p) { phase_ = p; }

private:
    wave wave_;
    float duty_;
    float phase_ = 0;  // in cycles, [0, 1)
};

/// Attack, decay to a sustain level, hold, release; 0 outside [0, length].
float adsr(float t, float length, float attack, float decay, float sustain, float release);
/// A percussive envelope: a short linear attack, then exponential decay with time constant `tau`.
float strike(float t, float attack, float tau);

/// Resonant state-variable filter (Chamberlin); cutoff may change every sample.
class filter {
public:
    enum class mode { low, band, high };
    explicit filter(mode m, float q = 0.7f) : mode_(m), damp_(1.0f / q) {}
    float process(float x, float cutoff_hz);

private:
    mode mode_;
    float damp_;
    float low_ = 0, band_ = 0;
    float cutoff_ = -1, f_ = 0;  // the last cutoff and its coefficient
};

/// A buffer `seconds` long whose sample at time t (seconds) is fn(t).
template <class Fn>
buffer render(float seconds, Fn&& fn) {
    buffer b(frames_of(seconds));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = fn(static_cast<float>(i) / rate);
    return b;
}

/// Adds `src` into `dst` at frame `offset` times `gain`, growing `dst` when needed.
void add(buffer& dst, const buffer& src, std::size_t offset = 0, float gain = 1.0f);
/// Scales so the largest magnitude is `peak` (a silent buffer stays silent).
void normalize(buffer& b, float peak);
/// Short linear fades at both ends so a clip starts and ends at exactly 0.
void fade_edges(buffer& b, float in_seconds, float out_seconds);

}  // namespace content::synth
