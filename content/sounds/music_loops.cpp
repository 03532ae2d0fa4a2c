// Seamless stereo loops. Notes are laid on a circular track: whatever rings past the end of the
// loop continues at its start, so the loop has no seam to hear.

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace content::recipes {
namespace {

using namespace synth;
namespace in = instruments;

class loop_track {
public:
    loop_track(float bpm, int bars) : beat_(60.0f / bpm), frames_(frames_of(beat_ * 4.0f * static_cast<float>(bars))) {
        left_.assign(frames_, 0.0f);
        right_.assign(frames_, 0.0f);
    }
    float beat() const { return beat_; }

    /// Places the note `make` renders at `beats` from the start, panned from -1 (left) to 1 (right).
    /// Notes are rendered when the track finishes, several at once, and laid in the order placed.
    void place(std::function<buffer()> make, float beats, float gain, float pan = 0.0f) {
        notes_.push_back({std::move(make), beats, gain, pan, {}});
    }

    sound finish(std::string name, float peak) {
        // A few notes at a time, so that only a few rendered notes are held at once.
        constexpr std::size_t batch = 16;
        for (std::size_t first = 0; first < notes_.size(); first += batch) {
            const std::size_t last = std::min(first + batch, notes_.size());
            render_notes(first, last);
            for (std::size_t i = first; i < last; ++i) {
                lay(notes_[i].rendered, notes_[i].beats, notes_[i].gain, notes_[i].pan);
                buffer().swap(notes_[i].rendered);  // freed now (assigning {} keeps the capacity)
            }
        }
        notes_.clear();
        float m = 0;
        for (std::size_t i = 0; i < frames_; ++i) m = std::max({m, std::fabs(left_[i]), std::fabs(right_[i])});
        const float k = m > 0 ? peak / m : 1.0f;
        for (std::size_t i = 0; i < frames_; ++i) left_[i] *= k, right_[i] *= k;
        return {std::move(name), std::move(left_), std::move(right_), true};
    }

private:
    struct note {
        std::function<buffer()> make;
        float beats, gain, pan;
        buffer rendered;
    };

    void render_notes(std::size_t first, std::size_t last) {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::atomic<std::size_t> next{first};
        auto work = [&] {
            for (std::size_t i; (i = next++) < last;) notes_[i].rendered = notes_[i].make();
        };
        std::vector<std::thread> helpers;
        for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
        for (auto& h : helpers) h.join();
    }

    void lay(const buffer& b, float beats, float gain, float pan) {
        const float l = gain * std::cos((pan + 1.0f) * pi / 4.0f) * 1.41421356f;
        const float r = gain * std::sin((pan + 1.0f) * pi / 4.0f) * 1.41421356f;
        std::size_t at = static_cast<std::size_t>(std::lround(beats * beat_ * rate)) % frames_;
        for (float x : b) {
            left_[at] += x * l;
            right_[at] += x * r;
            if (++at == frames_) at = 0;
        }
    }

    float beat_;
    std::size_t frames_;
    buffer left_, right_;
    std::vector<note> notes_;
};

struct chord {
    float root;                // bass note (MIDI)
    std::vector<float> tones;  // voiced triad (MIDI)
};

// The game's main theme: A minor, 128 bpm, eight bars (15 s).
sound main_theme() {
    loop_track t(128.0f, 8);
    const chord chords[] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                            {45, {57, 60, 64}}, {41, {57, 60, 65}}, {38, {57, 62, 65}}, {40, {56, 59, 64}}};
    const float bar_seconds = t.beat() * 4.0f;
    std::uint32_t seed = 100;
    for (int bar = 0; bar < 8; ++bar) {
        const chord& c = chords[bar];
        const float b0 = 4.0f * static_cast<float>(bar);
        float pan = -0.35f;
        for (float m : c.tones) {
            t.place([=, &t] { return in::pad(note_hz(m), bar_seconds + 0.3f, 1300.0f); }, b0, 0.16f, pan);
            pan += 0.35f;
        }
        for (int e = 0; e < 8; ++e) {  // bass in eighths, jumping the octave on the off-beats
            const float m = c.root + (e % 2 ? 12.0f : 0.0f);
            t.place([=, &t] { return in::bass(note_hz(m), t.beat() * 0.45f); }, b0 + 0.5f * static_cast<float>(e), 0.5f);
        }
        for (int s = 0; s < 16; ++s) {  // arpeggio in sixteenths, up through the chord
            const float m = c.tones[static_cast<std::size_t>(s) % c.tones.size()] + 12.0f + (s % 6 == 5 ? 12.0f : 0.0f);
            t.place([=, &t] { return in::pluck(note_hz(m), 0.3f, wave::square, 0.07f, 2600.0f); }, b0 + 0.25f * static_cast<float>(s),
                    s % 4 == 0 ? 0.16f : 0.1f, s % 2 ? 0.45f : -0.45f);
        }
        for (int b = 0; b < 4; ++b) {
            const float at = b0 + static_cast<float>(b);
            if (b % 2 == 0) t.place([=, &t] { return in::kick(); }, at, 0.75f);
            else t.place([=, &t, seed = seed++] { return in::snare(seed); }, at, 0.4f, 0.05f);
            t.place([=, &t, seed = seed++] { return in::hat(seed); }, at + 0.5f, 0.22f, 0.3f);
            t.place([=, &t, seed = seed++] { return in::hat(seed, 0.012f); }, at, 0.1f, 0.3f);
        }
        if (bar % 4 == 3) t.place([=, &t] { return in::kick(); }, b0 + 3.5f, 0.55f);
    }
    // A short motif over the second half.
    const struct {
        float midi, beat, beats;
    } motif[] = {{76, 16, 1.5f}, {74, 17.5f, 0.5f}, {72, 18, 2}, {72, 20, 1.5f}, {69, 21.5f, 2.5f},
                 {74, 24, 1},    {76, 25, 1},       {77, 26, 1}, {74, 27, 1},     {76, 28, 3},   {71, 31, 1}};
    for (const auto& n : motif)
        t.place([=, &t] { return in::lead(note_hz(n.midi), n.beats * t.beat() * 0.95f, wave::triangle, 3000.0f); }, n.beat, 0.3f, 0.1f);
    return t.finish("music", 0.8f);
}

// The dance phase: bright F major, 150 bpm, four-on-the-floor, eight bars (12.8 s).
sound dance_theme() {
    loop_track t(150.0f, 8);
    const chord chords[] = {{41, {60, 65, 69}}, {48, {60, 64, 67}}, {50, {62, 65, 69}}, {46, {62, 65, 70}}};
    std::uint32_t seed = 200;
    for (int bar = 0; bar < 8; ++bar) {
        const chord& c = chords[bar % 4];
        const float b0 = 4.0f * static_cast<float>(bar);
        for (int b = 0; b < 4; ++b) {
            const float at = b0 + static_cast<float>(b);
            t.place([=, &t] { return in::kick(0.3f); }, at, 0.8f);
            if (b % 2) t.place([=, &t, seed = seed++] { return in::clap(seed); }, at, 0.45f, -0.1f);
            t.place([=, &t] { return in::bass(note_hz(c.root), t.beat() * 0.4f); }, at + 0.5f, 0.55f);
            for (float m : c.tones)  // chord stabs on the off-beat
                t.place([=, &t] { return in::pluck(note_hz(m), 0.25f, wave::saw, 0.06f, 3000.0f); }, at + 0.5f, 0.1f, (m - 65.0f) / 10.0f);
            for (int s = 0; s < 4; ++s) t.place([=, &t, seed = seed++] { return in::hat(seed, s == 2 ? 0.03f : 0.012f); }, at + 0.25f * static_cast<float>(s), s == 2 ? 0.2f : 0.1f, 0.35f);
        }
    }
    const struct {
        float midi, beat, beats;
    } tune[] = {{72, 16, 0.5f}, {74, 16.5f, 0.5f}, {77, 17, 1}, {76, 18, 0.5f}, {74, 18.5f, 0.5f}, {72, 19, 1},
                {72, 20, 0.5f}, {76, 20.5f, 0.5f}, {79, 21, 2}, {77, 24, 0.5f}, {76, 24.5f, 0.5f}, {74, 25, 1},
                {70, 26, 1},    {69, 27, 1},       {72, 28, 3}};
    for (const auto& n : tune)
        t.place([=, &t] { return in::lead(note_hz(n.midi), n.beats * t.beat() * 0.9f, wave::square, 2800.0f); }, n.beat, 0.2f, -0.15f);
    return t.finish("dance_music", 0.8f);
}

// The rooms phase: a tense pulse on E, 120 bpm, two bars (4 s).
sound action_pulse() {
    loop_track t(120.0f, 2);
    std::uint32_t seed = 300;
    for (int s = 0; s < 32; ++s) {
        const float at = 0.25f * static_cast<float>(s);
        const float m = (s / 8) % 4 == 3 ? 41.0f : 40.0f;  // E, nudged up a semitone in the last beat pair
        t.place([=, &t] { return in::bass(note_hz(m), t.beat() * 0.22f); }, at, s % 4 == 0 ? 0.6f : 0.38f);
        if (s % 4 == 0) t.place([=, &t] { return in::kick(0.3f); }, at, 0.7f);
        t.place([=, &t, seed = seed++] { return in::hat(seed, 0.01f); }, at, s % 2 ? 0.08f : 0.14f, 0.3f);
    }
    t.place([=, &t, seed = seed++] { return in::snare(seed); }, 3.0f, 0.35f);
    t.place([=, &t, seed = seed++] { return in::snare(seed); }, 7.0f, 0.35f);
    t.place([=, &t, seed = seed++] { return in::snare(seed); }, 7.5f, 0.25f);
    t.place([=, &t] { return in::pad(note_hz(64), t.beat() * 8.0f + 0.35f, 900.0f); }, 0.0f, 0.12f, -0.4f);
    t.place([=, &t] { return in::pad(note_hz(65), t.beat() * 8.0f + 0.35f, 900.0f); }, 0.0f, 0.08f, 0.4f);
    return t.finish("action", 0.75f);
}

}  // namespace

void add_loops(std::vector<recipe>& out) {
    out.push_back({"music", true, main_theme});
    out.push_back({"dance_music", true, dance_theme});
    out.push_back({"action", true, action_pulse});
}

}  // namespace content::recipes
