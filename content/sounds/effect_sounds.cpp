// Foley and impacts, from noise, swept sines and envelopes.

#include <algorithm>
#include <cmath>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace content::recipes {
namespace {

using namespace synth;

// A sine whose pitch falls exponentially from `from` to `to` with time constant `tau`.
struct falling_sine {
    float from, to, tau;
    float phase = 0;
    float next(float t) {
        // Adds up cycles sample by sample, because multiplying a changing pitch by t would give
        // the wrong frequency. It must therefore be called exactly once per sample, in order. With
        // 130, 45 and 0.04, the pitch at 0.04 s is 45 + 85 * 0.37, about 76 Hz.
        phase += (to + (from - to) * std::exp(-t / tau)) / rate;
        return std::sin(two_pi * phase);
    }
};

buffer footstep(std::uint32_t seed, float tone_hz, float scuff_hz) {
    noise n(seed);
    filter bp(filter::mode::band, 1.4f), lp(filter::mode::low, 0.7f);
    falling_sine thump{tone_hz * 1.6f, tone_hz, 0.02f};
    // Drawn once, before rendering, so the toe lands 28 to 38 ms after the heel and the gap stays
    // fixed for the whole step.
    const float heel_to_toe = 0.028f + 0.01f * n.range(0, 1);
    return render(0.16f, [&](float t) {
        const float scuff = bp.process(n.next(), scuff_hz * (1.0f - 0.3f * t / 0.16f));
        float env = strike(t, 0.001f, 0.018f);
        if (t > heel_to_toe) env += 0.55f * strike(t - heel_to_toe, 0.002f, 0.03f);
        return 0.9f * thump.next(t) * strike(t, 0.002f, 0.03f) + 0.8f * lp.process(scuff, 3000.0f) * env;
    });
}

buffer jump() {
    noise n(11);
    filter bp(filter::mode::band, 2.0f);
    oscillator tri(wave::triangle);
    return render(0.28f, [&](float t) {
        // Rises from 220 Hz to 528 Hz over the first 0.14 s; the min then holds it there while the
        // hop dies away.
        const float hz = 220.0f * std::pow(2.4f, std::min(1.0f, t / 0.14f));
        const float hop = tri.next(hz) * strike(t, 0.006f, 0.06f);
        const float whoosh = bp.process(n.next(), 700.0f + 2200.0f * (t / 0.28f)) * strike(t, 0.02f, 0.07f);
        return 0.7f * hop + 0.8f * whoosh;
    });
}

buffer land() {
    noise n(12);
    filter lp(filter::mode::low, 0.8f);
    falling_sine thud{130.0f, 45.0f, 0.04f};
    return render(0.32f, [&](float t) {
        return thud.next(t) * strike(t, 0.002f, 0.07f) + 0.7f * lp.process(n.next(), 900.0f) * strike(t, 0.001f, 0.035f);
    });
}

buffer shot() {
    noise n(13);
    filter lp(filter::mode::low, 0.7f), tail_lp(filter::mode::low, 0.6f);
    falling_sine boom{110.0f, 38.0f, 0.05f};
    return render(0.9f, [&](float t) {
        // One noise sample feeds both filters. Each filter keeps its own state, so crack and tail
        // need separate ones even though they share their input.
        const float x = n.next();
        // The cutoff drops from 9800 Hz towards 800 Hz, passing about 4100 Hz after 25 ms, so the
        // crack starts bright and dulls quickly.
        const float crack = lp.process(x, 800.0f + 9000.0f * std::exp(-t / 0.025f)) * strike(t, 0.0005f, 0.045f);
        const float tail = tail_lp.process(x, 1400.0f) * strike(t, 0.01f, 0.22f);
        return 1.3f * crack + 0.5f * tail + 0.9f * boom.next(t) * strike(t, 0.001f, 0.12f);
    });
}

buffer crunch() {
    noise n(14);
    filter bp(filter::mode::band, 1.2f), body(filter::mode::low, 0.7f);
    struct bit {
        float at, hz, amp;
    };
    std::vector<bit> bits;
    float at = 0, amp = 1;
    for (int i = 0; i < 9; ++i) {
        bits.push_back({at, n.range(1400, 4200), amp * n.range(0.6f, 1.0f)});
        // Eight gaps of 16 to 38 ms put the last bit between 0.128 s and 0.304 s, inside the 0.38
        // s render. More bits or wider gaps need a longer render, or the late ones are cut off.
        at += n.range(0.016f, 0.038f);
        amp *= 0.82f;
    }
    return render(0.38f, [&](float t) {
        const float x = n.next();
        float env = 0, hz = 2500;
        // The loudest bit at this moment sets both level and filter pitch, so overlapping bits
        // replace one another instead of adding up. The 2500 Hz default only keeps the filter
        // running while env is 0.
        for (const auto& b : bits)
            if (t >= b.at) {
                const float e = b.amp * strike(t - b.at, 0.0005f, 0.011f);
                if (e > env) env = e, hz = b.hz;
            }
        return bp.process(x, hz) * env * 1.6f + 0.5f * body.process(x, 500.0f) * strike(t, 0.001f, 0.05f);
    });
}

buffer glass_break() {
    noise n(15);
    filter hp(filter::mode::high, 0.7f), tail_hp(filter::mode::high, 0.7f);
    struct shard {
        float at, hz, amp, tau;
    };
    std::vector<shard> shards;
    for (int i = 0; i < 48; ++i) {
        const float u = n.range(0, 1);
        // Squaring u crowds the shards towards the impact: u = 0.5 gives 0.1375 s, so about half
        // of them start in the first quarter of the 0.55 s spread.
        shards.push_back({0.55f * u * u, n.range(2400, 8200), n.range(0.15f, 0.55f), n.range(0.015f, 0.07f)});
    }
    return render(1.1f, [&](float t) {
        const float x = n.next();
        float v = hp.process(x, 3000.0f) * strike(t, 0.0005f, 0.035f) * 1.2f;
        v += tail_hp.process(x, 6000.0f) * strike(t, 0.02f, 0.25f) * 0.18f;
        // Each sine is timed from its shard's own start, so it begins at phase zero without a
        // click. After ten time constants an exponential tail is down to about 1/22000, so the
        // shard is skipped to save work.
        for (const auto& s : shards)
            if (t >= s.at && t < s.at + 10 * s.tau)
                v += s.amp * std::sin(two_pi * s.hz * (t - s.at)) * strike(t - s.at, 0.001f, s.tau);
        return v;
    });
}

buffer punch() {
    noise n(16);
    filter lp(filter::mode::low, 0.8f);
    falling_sine thump{170.0f, 55.0f, 0.025f};
    return render(0.3f, [&](float t) {
        return thump.next(t) * strike(t, 0.001f, 0.06f) + 0.7f * lp.process(n.next(), 1600.0f) * strike(t, 0.0005f, 0.02f);
    });
}

buffer damage() {
    buffer b = punch();
    oscillator sq(wave::square, 0.5f);
    filter lp(filter::mode::low, 0.7f);
    // The square wave falls an octave every 0.3 s, from 520 Hz to 260 Hz. This layer outlasts the
    // 0.3 s punch, so the result is as long as the longer of the two.
    add(b, render(0.36f, [&](float t) {
        const float hz = 520.0f * std::pow(0.5f, t / 0.3f);
        return lp.process(sq.next(hz), 2500.0f) * strike(t, 0.005f, 0.09f);
    }), 0, 0.35f);
    return b;
}

buffer drop() {
    noise n(17);
    filter bp(filter::mode::band, 2.0f);
    // Each knock gets a fresh tone that starts at the top of its fall, while the noise and filter
    // are shared and run on, so the knocks are not exact copies of each other.
    auto knock = [&](float amp) {
        falling_sine tone{210.0f, 110.0f, 0.03f};
        return render(0.2f, [&, amp](float t) {
            return amp * (tone.next(t) * strike(t, 0.001f, 0.045f) + 0.8f * bp.process(n.next(), 450.0f) * strike(t, 0.0005f, 0.025f));
        });
    };
    buffer b = knock(1.0f);
    // The bounces come closer together, 0.13 s and then 0.08 s apart, and each is quieter. A knock
    // lasts 0.2 s, so they overlap and have to be mixed, not appended.
    add(b, knock(0.4f), frames_of(0.13f));
    add(b, knock(0.15f), frames_of(0.21f));
    return b;
}

buffer click() {
    noise n(18);
    filter hp(filter::mode::high, 0.7f);
    return render(0.06f, [&](float t) {
        return 0.8f * hp.process(n.next(), 2500.0f) * strike(t, 0.0002f, 0.003f) +
               0.7f * std::sin(two_pi * 1800.0f * t) * strike(t, 0.0005f, 0.01f);
    });
}

// A tick at 0 s and a tock at 0.5 s; silent by 1 s so it repeats cleanly.
buffer clock() {
    noise n(19);
    filter tick_bp(filter::mode::band, 9.0f), tock_bp(filter::mode::band, 9.0f);
    // The length is also the loop period: with the tock at 0.5 s, a one-second buffer keeps the
    // beats evenly spaced when it repeats. From 0.7 s on the output is exactly zero.
    return render(1.0f, [&](float t) {
        const float x = n.next();
        float v = 0;
        if (t < 0.2f)
            v += tick_bp.process(x, 3300.0f) * strike(t, 0.0003f, 0.008f) * 2.5f +
                 0.4f * std::sin(two_pi * 3300.0f * t) * strike(t, 0.0005f, 0.012f);
        else if (t >= 0.5f && t < 0.7f)
            v += tock_bp.process(x, 2300.0f) * strike(t - 0.5f, 0.0003f, 0.009f) * 2.5f +
                 0.4f * std::sin(two_pi * 2300.0f * (t - 0.5f)) * strike(t - 0.5f, 0.0005f, 0.014f);
        return v;
    });
}

buffer gong() {
    noise n(20);
    filter lp(filter::mode::low, 0.7f);
    struct partial {
        float ratio, amp, tau;
    };
    // The first two partials lie 0.7 Hz apart at the 98 Hz base, which makes the gong throb
    // slowly, about once in 1.5 s. Higher partials have shorter decays, so the sound darkens as it
    // rings.
    const partial partials[] = {{1.0f, 1.0f, 1.6f},   {1.007f, 0.6f, 1.5f}, {1.52f, 0.55f, 1.1f}, {2.01f, 0.4f, 0.9f},
                                {2.47f, 0.35f, 0.7f}, {3.03f, 0.25f, 0.5f}, {3.94f, 0.18f, 0.35f}, {5.1f, 0.12f, 0.22f}};
    const float base = 98.0f;
    buffer b = render(3.6f, [&](float t) {
        float v = 0;
        for (const auto& p : partials) v += p.amp * std::sin(two_pi * base * p.ratio * t) * strike(t, 0.004f, p.tau);
        // The shimmer of the upper partials swells a little after the strike.
        v += 0.15f * std::sin(two_pi * base * 6.3f * t) * (1.0f - std::exp(-t / 0.15f)) * std::exp(-t / 0.6f);
        return v + 0.6f * lp.process(n.next(), 2500.0f) * strike(t, 0.0005f, 0.015f);
    });
    // The slowest partial, with a 1.6 s decay, still has about a tenth of its level at 3.6 s;
    // without this fade the end would click.
    fade_edges(b, 0.0f, 0.4f);
    return b;
}

buffer teleport() {
    float phase = 0, phase2 = 0;
    return render(1.0f, [&](float t) {
        // Climbs from 280 Hz to 1680 Hz at 0.85 s and keeps rising to the end, with a 5% wobble
        // seven times a second. The phases below are accumulated because this pitch never stands
        // still.
        const float hz = 280.0f * std::pow(6.0f, t / 0.85f) * (1.0f + 0.05f * std::sin(two_pi * 7.0f * t));
        phase += hz / rate;
        // A second voice a fifth above, at 1.5 times the pitch.
        phase2 += 1.5f * hz / rate;
        const float trem = 0.65f + 0.35f * std::sin(two_pi * 18.0f * t);
        const float v = std::sin(two_pi * phase) + 0.35f * std::sin(two_pi * phase2);
        return v * trem * adsr(t, 1.0f, 0.05f, 0.2f, 0.8f, 0.3f);
    });
}

buffer transform() {
    noise n(21);
    filter bp(filter::mode::band, 1.5f);
    buffer b = render(1.2f, [&](float t) {
        return 1.2f * bp.process(n.next(), 400.0f * std::pow(8.0f, std::min(1.0f, t / 0.7f))) *
               adsr(t, 1.2f, 0.03f, 0.3f, 0.45f, 0.5f);
    });
    for (int i = 0; i < 18; ++i) {
        // The latest bell starts at 0.85 s and lasts 0.25 s, so all the sparkles end within the
        // 1.2 s sweep.
        const float at = n.range(0.08f, 0.85f);
        add(b, instruments::bell(n.range(1800, 4800), 0.25f), frames_of(at), n.range(0.12f, 0.3f));
    }
    // A C major triad whose notes all glide up one octave in a second. Each needs its own phase,
    // started at zero, and ends at 1.1 s, before the sweep does.
    for (float midi : {60.0f, 64.0f, 67.0f}) {
        float phase = 0;
        add(b, render(1.0f, [&](float t) {
            phase += note_hz(midi) * std::pow(2.0f, t) / rate;
            return std::sin(two_pi * phase) * adsr(t, 1.0f, 0.15f, 0.2f, 0.7f, 0.4f);
        }), frames_of(0.1f), 0.18f);
    }
    return b;
}

// Only registers the sound; the samples are made when the stored function is called. Because make
// is a plain function pointer, the lambdas passed in must capture nothing, which is why the
// footstep arguments are written out inside them.
void put(std::vector<recipe>& out, std::string name, buffer (*make)(), float peak, bool loops = false) {
    out.push_back({name, loops, [name, make, peak, loops] {
                       buffer b = make();
                       // Scaling comes after all layers are mixed, so gains inside the makers set
                       // only the balance between layers, and peak alone sets the final level.
                       normalize(b, peak);
                       return sound{name, std::move(b), {}, loops};
                   }});
}

}  // namespace

void add_effects(std::vector<recipe>& out) {
    // The three steps differ in seed, thump pitch and scuff pitch; the seed also changes the gap
    // between heel and toe.
    put(out, "steps", [] { return footstep(1, 80.0f, 800.0f); }, 0.8f);
    put(out, "steps_2", [] { return footstep(2, 72.0f, 950.0f); }, 0.8f);
    put(out, "steps_3", [] { return footstep(3, 88.0f, 700.0f); }, 0.8f);
    put(out, "jump", [] { return jump(); }, 0.7f);
    put(out, "land", [] { return land(); }, 0.85f);
    put(out, "shot", [] { return shot(); }, 0.95f);
    put(out, "crunch", [] { return crunch(); }, 0.85f);
    put(out, "glass_break", [] { return glass_break(); }, 0.9f);
    put(out, "punch", [] { return punch(); }, 0.9f);
    put(out, "damage", [] { return damage(); }, 0.85f);
    put(out, "drop", [] { return drop(); }, 0.85f);
    put(out, "click", [] { return click(); }, 0.7f);
    put(out, "clock", [] { return clock(); }, 0.7f, true);
    put(out, "gong", [] { return gong(); }, 0.9f);
    put(out, "teleport", [] { return teleport(); }, 0.6f);
    put(out, "transform", [] { return transform(); }, 0.75f);
}

}  // namespace content::recipes
