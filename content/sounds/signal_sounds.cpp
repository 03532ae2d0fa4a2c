// Tonal signals and jingles: short note sequences on the bank's instruments.

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace content::recipes {
namespace {

using namespace synth;
using instruments::bell;
using instruments::lead;
using instruments::vocal;

struct note {
    float midi;   // a rest when negative
    float beats;  // how long until the next note
};

// Lays the notes one after another; `voice(hz, seconds)` renders each, `hold` stretches every note
// beyond its slot (a ringing instrument overlaps the next note).
buffer melody(std::initializer_list<note> notes, float beat, float hold,
              const std::function<buffer(float, float)>& voice) {
    buffer b;
    float at = 0;
    for (const note& n : notes) {
        // The note sounds for its slot times `hold`, while its start depends on the slots alone.
        // In `success` (beat 0.07, hold 6) the four notes start at 0, 0.07, 0.14 and 0.21 s, and
        // the last is asked to last 4 * 0.07 * 6 = 1.68 s.
        if (n.midi >= 0) add(b, voice(note_hz(n.midi), n.beats * beat * hold), frames_of(at));
        // A rest moves the time on without rendering, so a rest at the end of a tune would add no
        // length to the buffer.
        at += n.beats * beat;
    }
    return b;
}

buffer square_beep(float hz, float seconds) { return lead(hz, seconds, wave::square, 4000.0f, 0.0f); }

buffer wrong_shot() {
    buffer b = vocal(400.0f, 380.0f, 0.2f, 650.0f, 1100.0f);
    add(b, vocal(320.0f, 290.0f, 0.42f, 500.0f, 900.0f, 0.01f), frames_of(0.22f));
    return b;
}

// Three high-low pairs, 0.27 s apart, with the low beep half a period after the high one. Beeps of
// 0.12 s in slots of 0.135 s leave 15 ms between them, which keeps them distinct.
buffer alert() {
    buffer b;
    for (int i = 0; i < 3; ++i) {
        add(b, square_beep(880.0f, 0.12f), frames_of(0.27f * static_cast<float>(i)));
        add(b, square_beep(660.0f, 0.12f), frames_of(0.27f * static_cast<float>(i) + 0.135f));
    }
    return b;
}

buffer success() {
    buffer b = melody({{84, 1}, {88, 1}, {91, 1}, {96, 4}}, 0.07f, 6.0f, [](float hz, float s) { return bell(hz, s); });
    return b;
}

buffer checkpoint() {
    return melody({{88, 1}, {95, 3}}, 0.08f, 3.0f, [](float hz, float s) { return bell(hz, s, 0.7f); });
}

buffer win() {
    auto brass = [](float hz, float s) {
        buffer b = lead(hz, s, wave::saw, 2600.0f, 0.006f);
        add(b, lead(hz * 2.0f, s, wave::square, 3000.0f, 0.0f), 0, 0.25f);
        return b;
    };
    // The notes start at 0, 0.13, 0.26 and 0.39 s. The last one is held for 6 * 0.13 = 0.78 s, and
    // the pad chord below is timed to its start.
    buffer b = melody({{72, 1}, {76, 1}, {79, 1}, {84, 6}}, 0.13f, 1.0f, brass);
    for (float m : {60.0f, 64.0f, 67.0f}) add(b, instruments::pad(note_hz(m), 0.95f, 1800.0f), frames_of(0.39f), 0.3f);
    // The same tune an octave up on the same beat, so each bell strikes with its brass note; the
    // longer hold changes the ringing but not the starts.
    add(b, melody({{84, 1}, {88, 1}, {91, 1}, {96, 6}}, 0.13f, 3.0f, [](float hz, float s) { return bell(hz, s); }), 0, 0.35f);
    return b;
}

// The sad trombone: four falling "wah"s, the last one long and wobbling.
buffer fail() {
    buffer b;
    // Each pitch slides down from 2% sharp to the note itself. The long fourth one starts at 3 *
    // 0.36 = 1.08 s, so a change to the spacing has to reach that number too.
    const float notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        add(b, vocal(note_hz(notes[i]) * 1.02f, note_hz(notes[i]), 0.34f, 600.0f, 1000.0f),
            frames_of(0.36f * static_cast<float>(i)));
    add(b, vocal(note_hz(64) * 1.02f, note_hz(63.6f), 1.0f, 550.0f, 950.0f, 0.025f), frames_of(1.08f));
    return b;
}

buffer fail_2() {
    // The oscillator and the filter live outside the lambda because they carry state from sample
    // to sample; `render` calls the lambda once per sample, in time order.
    oscillator sq(wave::square, 0.4f);
    filter lp(filter::mode::low, 1.5f);
    return render(0.8f, [&](float t) {
        // The pitch falls from 620 Hz to 0.18 of that, about 112 Hz, at 0.65 s and then stays
        // there because of the `min`. A 9 Hz wobble moves it 4% either way throughout.
        const float hz = 620.0f * std::pow(0.18f, std::min(1.0f, t / 0.65f)) * (1.0f + 0.04f * std::sin(two_pi * 9.0f * t));
        return lp.process(sq.next(hz), 1800.0f - 1200.0f * t) * adsr(t, 0.8f, 0.01f, 0.1f, 0.8f, 0.12f);
    });
}

buffer coin() {
    buffer b = lead(note_hz(83), 0.08f, wave::square, 6000.0f, 0.0f);
    oscillator sq(wave::square, 0.5f);
    // The second note enters at 0.075 s, just before the 0.08 s of the first are over. `strike`
    // has decayed to about 3% when the buffer ends, and the bank's edge fade takes that remainder
    // to 0.
    add(b, render(0.42f, [&](float t) { return sq.next(note_hz(88)) * strike(t, 0.002f, 0.12f); }), frames_of(0.075f));
    return b;
}

buffer countdown() {
    auto beep = [](float hz, float s) {
        buffer b = lead(hz, s, wave::sine, 8000.0f, 0.0f);
        add(b, lead(hz, s, wave::square, 3000.0f, 0.0f), 0, 0.15f);
        return b;
    };
    buffer b;
    // One beep on each of the seconds 0, 1 and 2, then a longer one an octave higher at second 3.
    // Anything shown along with this sound has to keep the same one-second steps.
    for (int i = 0; i < 3; ++i) add(b, beep(880.0f, 0.16f), frames_of(static_cast<float>(i)));
    add(b, beep(1760.0f, 0.55f), frames_of(3.0f));
    return b;
}

buffer pip() { return lead(1000.0f, 0.17f, wave::sine, 8000.0f, 0.0f); }

buffer trigger_enter() {
    // The generator is local and its seed fixed, so every call of this recipe makes the same
    // noise. A shared generator would make the result depend on what was rendered before.
    noise n(31);
    filter bp(filter::mode::band, 1.0f);
    buffer b = render(0.25f, [&](float t) { return bp.process(n.next(), 1200.0f + 3000.0f * t) * adsr(t, 0.25f, 0.05f, 0.05f, 0.7f, 0.15f); });
    add(b, bell(note_hz(74), 0.6f), frames_of(0.05f), 0.8f);
    add(b, bell(note_hz(81), 0.6f), frames_of(0.05f), 0.6f);
    return b;
}

// A playground chant on a music box, doubled an octave down by a soft triangle.
buffer doll_song() {
    // The named list is read by both layers below. It adds up to 19 beats, or 19 * 0.17 = 3.23 s,
    // before the ringing of the last bell.
    const std::initializer_list<note> tune = {{76, 1}, {76, 1}, {74, 1}, {76, 1}, {72, 2}, {74, 1}, {74, 1}, {72, 1}, {74, 1},
                       {69, 2}, {72, 1}, {74, 1}, {76, 1}, {79, 1}, {76, 3}};
    const float beat = 0.17f;
    buffer b = melody(tune, beat, 2.0f, [](float hz, float s) { return bell(hz, s, 0.8f); });
    // `hold` differs from the bell layer, but `melody` places notes by beats alone, so the two
    // layers stay in step.
    add(b, melody(tune, beat, 1.0f, [](float hz, float s) { return lead(hz * 0.5f, s, wave::triangle, 2000.0f, 0.0f); }), 0, 0.35f);
    return b;
}

// "Stop!": two sharp falling tones, then the whirr of the doll's head turning.
buffer red_light() {
    buffer b = square_beep(note_hz(79), 0.15f);
    add(b, square_beep(note_hz(72), 0.22f), frames_of(0.16f));
    oscillator saw(wave::saw);
    filter lp(filter::mode::low, 2.0f);
    // The whirr starts at 0.42 s, 40 ms after the second tone's 0.16 + 0.22 s. Its loudness swings
    // between 0.2 and 1.0, 24 times a second, on top of the envelope.
    add(b, render(0.55f, [&](float t) {
        return lp.process(saw.next(55.0f + 10.0f * t), 500.0f) * (0.6f + 0.4f * std::sin(two_pi * 24.0f * t)) *
               adsr(t, 0.55f, 0.06f, 0.1f, 0.8f, 0.2f);
    }), frames_of(0.42f), 0.7f);
    return b;
}

// The meme jingles: silly and short, each with its own voice.
buffer meme_kazoo() {
    return melody({{67, 1}, {72, 1}, {76, 1}, {72, 1}, {79, 3}}, 0.2f, 1.0f,
                  [](float hz, float s) { return vocal(hz * 0.97f, hz, s, 900.0f, 1600.0f, 0.02f); });
}

buffer meme_boing() {
    buffer b;
    for (int i = 0; i < 3; ++i) {
        float phase = 0;
        const float base = 180.0f + 60.0f * static_cast<float>(i);
        add(b, render(0.45f, [&](float t) {
            // The phase is summed step by step because the pitch changes within the sound;
            // multiplying the current pitch by `t` would bend it wrongly. The swing starts at up
            // to 60% of `base` and dies away with a time constant of 80 ms.
            phase += base * (1.0f + 0.6f * std::exp(-t / 0.08f) * std::sin(two_pi * 14.0f * t)) / rate;
            return std::sin(two_pi * phase) * strike(t, 0.004f, 0.15f);
        }), frames_of(0.42f * static_cast<float>(i)));
    }
    float phase = 0;  // a slide whistle up to finish
    add(b, render(0.5f, [&](float t) {
        // The pitch triples over the half second, from 600 to 1800 Hz, by equal ratios in equal
        // times. It starts at 1.3 s, once the third boing (0.84 + 0.45 s) is over.
        phase += 600.0f * std::pow(3.0f, t / 0.5f) / rate;
        return std::sin(two_pi * phase) * adsr(t, 0.5f, 0.05f, 0.1f, 0.8f, 0.1f);
    }), frames_of(1.3f), 0.5f);
    return b;
}

buffer meme_bassoon() {
    // The half-beat rest puts the low last note at 4.5 * 0.26 = 1.17 s. A hold of 0.95 leaves a
    // small gap after each note.
    return melody({{55, 1}, {54, 1}, {53, 1}, {52, 1}, {-1, 0.5f}, {43, 2.5f}}, 0.26f, 0.95f,
                  [](float hz, float s) { return lead(hz, s, wave::square, 900.0f, 0.01f); });
}

buffer meme_chip() {
    auto chip = [](float hz, float s) { return lead(hz, s, wave::square, 7000.0f, 0.0f); };
    return melody({{72, 1}, {76, 1}, {79, 1}, {84, 1}, {79, 1}, {76, 1}, {72, 1}, {79, 1}, {84, 4}}, 0.11f, 0.9f, chip);
}

// Queues a mono, non-looping recipe without rendering anything. The lambda holds its own copies of
// the name, function pointer and peak, so it can run long after this call and on another thread.
void put(std::vector<recipe>& out, std::string name, buffer (*make)(), float peak) {
    out.push_back({name, false, [name, make, peak] {
                       buffer b = make();
                       // Layers mixed with `add` can sum to more than 1, so the level is set last,
                       // on the finished mix. The empty right channel then makes the bank treat
                       // the sound as mono and fade its edges.
                       normalize(b, peak);
                       return sound{name, std::move(b), {}, false};
                   }});
}

}  // namespace

// The names are the keys that `sound_bank::find` looks up, and a repeated name would replace the
// earlier clip. Peaks stay below 1, as the bank promises; they set how loud the sounds are
// relative to each other.
void add_signals(std::vector<recipe>& out) {
    put(out, "wrong_shot", [] { return wrong_shot(); }, 0.65f);
    put(out, "alert", [] { return alert(); }, 0.42f);
    put(out, "success", [] { return success(); }, 0.75f);
    put(out, "checkpoint", [] { return checkpoint(); }, 0.7f);
    put(out, "win", [] { return win(); }, 0.8f);
    put(out, "fail", [] { return fail(); }, 0.7f);
    put(out, "fail_2", [] { return fail_2(); }, 0.5f);
    put(out, "coin", [] { return coin(); }, 0.55f);
    put(out, "countdown", [] { return countdown(); }, 0.65f);
    put(out, "pip", [] { return pip(); }, 0.45f);
    put(out, "trigger_enter", [] { return trigger_enter(); }, 0.7f);
    put(out, "doll_song", [] { return doll_song(); }, 0.8f);
    put(out, "red_light", [] { return red_light(); }, 0.6f);
    put(out, "meme_1", [] { return meme_kazoo(); }, 0.8f);
    put(out, "meme_2", [] { return meme_boing(); }, 0.8f);
    put(out, "meme_3", [] { return meme_bassoon(); }, 0.45f);
    put(out, "meme_4", [] { return meme_chip(); }, 0.4f);
}

}  // namespace content::recipes
