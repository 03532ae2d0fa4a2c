#pragma once
// Reusable voices for the sound bank's jingles and music loops. Each returns one note as a mono
// buffer that starts at 0 and dies away to 0 by its end. `hz` is the pitch; `seconds` the length
// of the note including its release.

#include <cstdint>

#include "content/sounds/synth.h"

namespace content::instruments {

/// A struck metal bar: a few partials with their own decays (music box, chimes).
synth::buffer bell(float hz, float seconds, float brightness = 1.0f);
/// A plucked synth note: a wave through a low-pass that closes as the note decays.
synth::buffer pluck(float hz, float seconds, synth::wave w, float decay_tau, float cutoff_hz);
/// A held synth note with attack and release, slightly vibrato'd (leads, brass).
synth::buffer lead(float hz, float seconds, synth::wave w, float cutoff_hz, float vibrato = 0.004f);
/// Two detuned saws under a soft low-pass with a slow attack and release.
synth::buffer pad(float hz, float seconds, float cutoff_hz = 1400.0f);
/// A bass note: saw plus a sine an octave below, filter opening at the attack.
synth::buffer bass(float hz, float seconds);
/// A buzzing voice through two vowel formants, gliding from `hz_from` to `hz_to` ("uh-oh", "wah").
synth::buffer vocal(float hz_from, float hz_to, float seconds, float formant1, float formant2, float vibrato = 0.0f);

/// Drums.
synth::buffer kick(float seconds = 0.35f);
synth::buffer snare(std::uint32_t seed);
synth::buffer clap(std::uint32_t seed);
synth::buffer hat(std::uint32_t seed, float decay_tau = 0.025f);

}  // namespace content::instruments
