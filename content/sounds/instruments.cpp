/*
 * Builds single notes and drum hits by setting up oscillators, noise and filters, then handing
 * render a lambda that computes one sample at a time. These generators are locals captured by
 * reference, so every call starts afresh and nothing carries over between notes; the music loops
 * depend on this when they render notes on several threads. Drums with noise take a seed, so the
 * same seed repeats the same hit. An adsr release, an edge fade or a short closing ramp brings
 * each note down to silence.
 */
#include "content/sounds/instruments.h"

#include <algorithm>
#include <cmath>

namespace content::instruments {

using namespace synth;

buffer bell(float hz, float seconds, float brightness) {
    struct partial {
        float ratio, amp, tau;
    };
    const partial partials[] = {{1.0f, 1.0f, 0.45f}, {2.0f, 0.45f, 0.25f}, {3.01f, 0.22f * brightness, 0.14f},
                                {4.23f, 0.12f * brightness, 0.08f}};
    // Decays stretch with the note: in a 0.25 s bell the fundamental's time constant is 0.45 *
    // 0.25, about 0.11 s.
    const float scale = seconds;
    buffer b = render(seconds, [&](float t) {
        float v = 0;
        for (const auto& p : partials) {
            // Partials close to or above half the sample rate would fold back as false lower
            // tones, so high bells simply lose them.
            if (hz * p.ratio > rate * 0.45f) continue;
            v += p.amp * std::sin(two_pi * hz * p.ratio * t) * strike(t, 0.002f, p.tau * scale);
        }
        return v;
    });
    fade_edges(b, 0.0f, 0.02f);
    return b;
}

buffer pluck(float hz, float seconds, wave w, float decay_tau, float cutoff_hz) {
    oscillator osc(w, 0.25f);
    filter lp(filter::mode::low, 0.9f);
    buffer b = render(seconds, [&](float t) {
        const float env = strike(t, 0.003f, decay_tau);
        // The envelope drives both filter and level, so the note gets duller as it gets quieter;
        // 200 Hz is the floor of the cutoff.
        return lp.process(osc.next(hz), 200.0f + cutoff_hz * env) * env;
    });
    fade_edges(b, 0.0f, 0.01f);
    return b;
}

buffer lead(float hz, float seconds, wave w, float cutoff_hz, float vibrato) {
    oscillator osc(w, 0.3f);
    filter lp(filter::mode::low, 0.8f);
    buffer b = render(seconds, [&](float t) {
        // Vibrato grows in over the first 0.15 s, so the attack is in tune and short notes hardly
        // waver.
        const float depth = vibrato * std::min(1.0f, t / 0.15f);
        const float f = hz * (1.0f + depth * std::sin(two_pi * 5.5f * t));
        // The release is capped at 30% of the note, so a 0.1 s note releases over 0.03 s and keeps
        // some body.
        const float env = adsr(t, seconds, 0.012f, 0.08f, 0.75f, std::min(0.08f, seconds * 0.3f));
        return lp.process(osc.next(f), cutoff_hz) * env;
    });
    return b;
}

buffer pad(float hz, float seconds, float cutoff_hz) {
    oscillator a(wave::saw), b(wave::saw), c(wave::triangle);
    // Offsets one saw so that the two do not start in step and add up to a peak at the attack.
    b.set_phase(0.37f);
    filter lp(filter::mode::low, 0.7f);
    return render(seconds, [&](float t) {
        const float env = adsr(t, seconds, 0.18f, 0.3f, 0.8f, std::min(0.35f, seconds * 0.4f));
        // At 440 Hz the saws run at about 441.8 and 438.2 Hz and beat some 3.5 times a second. The
        // triangle sits an octave below.
        const float v = 0.5f * a.next(hz * 1.004f) + 0.5f * b.next(hz * 0.996f) + 0.4f * c.next(hz * 0.5f);
        return lp.process(v, cutoff_hz) * env;
    });
}

buffer bass(float hz, float seconds) {
    oscillator saw(wave::saw), sub(wave::sine);
    filter lp(filter::mode::low, 1.2f);
    return render(seconds, [&](float t) {
        const float env = adsr(t, seconds, 0.004f, 0.12f, 0.6f, std::min(0.04f, seconds * 0.3f));
        const float cutoff = 250.0f + 900.0f * strike(t, 0.004f, 0.06f);
        // The sub sine bypasses the filter, so the low end stays steady while the saw's cutoff
        // closes.
        return (0.6f * lp.process(saw.next(hz), cutoff) + 0.7f * sub.next(hz * 0.5f)) * env;
    });
}

buffer vocal(float hz_from, float hz_to, float seconds, float formant1, float formant2, float vibrato) {
    oscillator osc(wave::saw);
    filter f1(filter::mode::band, 6.0f), f2(filter::mode::band, 8.0f);
    return render(seconds, [&](float t) {
        const float k = t / seconds;
        // Glides by equal ratios and arrives after two thirds of the note, then holds. From 110 to
        // 220 Hz it passes about 156 Hz at one third. Both pitches must be above zero.
        const float glide = hz_from * std::pow(hz_to / hz_from, std::min(1.0f, k * 1.5f));
        const float f = glide * (1.0f + vibrato * std::sin(two_pi * 6.0f * t));
        const float x = osc.next(f);
        const float env = adsr(t, seconds, 0.02f, 0.05f, 0.85f, std::min(0.08f, seconds * 0.3f));
        return (f1.process(x, formant1) + 0.6f * f2.process(x, formant2)) * env;
    });
}

buffer kick(float seconds) {
    float phase = 0;
    return render(seconds, [&](float t) {
        const float hz = 45.0f + 110.0f * std::exp(-t / 0.035f);
        phase += hz / rate;
        const float body = std::sin(two_pi * phase) * strike(t, 0.002f, 0.11f);
        return body * std::min(1.0f, (seconds - t) / 0.02f);
    });
}

buffer snare(std::uint32_t seed) {
    noise n(seed);
    filter bp(filter::mode::band, 0.8f);
    return render(0.25f, [&](float t) {
        const float rattle = bp.process(n.next(), 2200.0f) * strike(t, 0.001f, 0.06f);
        const float tone = std::sin(two_pi * 190.0f * t) * strike(t, 0.001f, 0.04f);
        return (1.2f * rattle + 0.5f * tone) * std::min(1.0f, (0.25f - t) / 0.02f);
    });
}

buffer clap(std::uint32_t seed) {
    noise n(seed);
    filter bp(filter::mode::band, 1.5f);
    return render(0.3f, [&](float t) {
        float env = 0;
        // Three bursts 11 ms apart, then a longer tail from 30 ms, imitate several hands clapping
        // almost together.
        for (float at : {0.0f, 0.011f, 0.022f}) env += t >= at ? strike(t - at, 0.0008f, 0.006f) : 0.0f;
        env += 0.6f * (t >= 0.03f ? strike(t - 0.03f, 0.001f, 0.07f) : 0.0f);
        return bp.process(n.next(), 1300.0f) * env * 1.5f * std::min(1.0f, (0.3f - t) / 0.02f);
    });
}

buffer hat(std::uint32_t seed, float decay_tau) {
    noise n(seed);
    filter hp(filter::mode::high, 0.7f);
    // Seven time constants leave about a thousandth of the level; the default decay gives 0.175 s.
    const float seconds = decay_tau * 7.0f;
    return render(seconds, [&](float t) {
        return hp.process(n.next(), 7500.0f) * strike(t, 0.0005f, decay_tau) * std::min(1.0f, (seconds - t) / 0.005f);
    });
}

}  // namespace content::instruments
