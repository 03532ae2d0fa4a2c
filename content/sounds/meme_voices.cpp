// The meme characters' voices: each a short chant of its name's syllables in a voice of its own
// (pitch, vowels, rhythm), with a sting of its own under the last syllable.

#include <cmath>
#include <vector>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace content::recipes {
namespace {

using namespace synth;
using instruments::vocal;

struct syllable {
    float from, to;  // pitch glide, in semitones above the voice's base
    float seconds;
    // In Hz, the centres of the two band-pass filters that vocal runs the buzz through.
    float f1, f2;    // the vowel's formants
};

struct voice_spec {
    const char* name;
    float base_hz;
    float gap;      // seconds between syllables
    // A fraction of the pitch: 0.03 swings the note 3% either way, and 0 keeps it steady.
    float vibrato;
    std::vector<syllable> syllables;
};

// Twelve semitones double the pitch and minus twelve halve it; 5 above 110 Hz gives about 147 Hz.
float Semitones(float base, float s) { return base * std::pow(2.0f, s / 12.0f); }

buffer Chant(const voice_spec& v) {
    buffer b;
    float at = 0;
    for (const syllable& s : v.syllables) {
        add(b, vocal(Semitones(v.base_hz, s.from), Semitones(v.base_hz, s.to), s.seconds, s.f1, s.f2, v.vibrato),
            frames_of(at));
        at += s.seconds + v.gap;
    }
    return b;
}

// Vowels: a 800/1200, e 500/1800, i 300/2300, o 500/900, u 320/800.
constexpr float aF1 = 800, aF2 = 1200, eF1 = 500, eF2 = 1800, iF1 = 300, iF2 = 2300, oF1 = 500, oF2 = 900,
                uF1 = 320, uF2 = 800;

}  // namespace

void add_meme_voices(std::vector<recipe>& out) {
    // Each syllable row reads from, to, seconds and then the vowel's formant pair. Equal from and
    // to hold a note; different ones slide, as in {3, -5}, which drops eight semitones. The name
    // is also the key under which the recipe is registered.
    const std::vector<voice_spec> voices = {
        {"voice_BombardinoCrocodilo", 110, 0.03f, 0.01f,
         {{0, 0, 0.16f, oF1, oF2}, {2, 2, 0.16f, aF1, aF2}, {4, 4, 0.16f, iF1, iF2}, {2, 0, 0.16f, iF1, iF2},
          {0, 5, 0.2f, oF1, oF2}, {5, 3, 0.2f, oF1, oF2}, {3, -5, 0.4f, oF1, oF2}}},
        {"voice_Ballerina", 330, 0.05f, 0.03f,
         {{0, 2, 0.2f, aF1, aF2}, {4, 4, 0.2f, eF1, eF2}, {7, 7, 0.2f, iF1, iF2}, {12, 9, 0.5f, aF1, aF2}}},
        {"voice_Bober", 180, 0.02f, 0.0f,
         {{0, 3, 0.14f, oF1, oF2}, {3, 0, 0.14f, eF1, eF2}, {0, 3, 0.14f, oF1, oF2}, {3, -2, 0.35f, eF1, eF2}}},
        {"voice_Capibara", 140, 0.06f, 0.02f,
         {{0, 0, 0.2f, aF1, aF2}, {-2, -2, 0.2f, iF1, iF2}, {0, 0, 0.2f, aF1, aF2}, {3, 0, 0.45f, aF1, aF2}}},
        {"voice_Assasino", 98, 0.04f, 0.0f,
         {{0, 0, 0.18f, aF1, aF2}, {1, 1, 0.18f, aF1, aF2}, {0, 0, 0.18f, iF1, iF2}, {-1, -4, 0.45f, oF1, oF2}}},
        {"voice_CrocodiloPineapple", 150, 0.03f, 0.015f,
         {{0, 0, 0.14f, oF1, oF2}, {2, 2, 0.14f, oF1, oF2}, {4, 4, 0.14f, iF1, iF2}, {5, 5, 0.14f, aF1, aF2},
          {7, 7, 0.14f, iF1, iF2}, {9, 12, 0.4f, aF1, aF2}}},
        {"voice_Footera", 220, 0.08f, 0.0f,
         {{0, 0, 0.22f, uF1, uF2}, {-3, -3, 0.22f, eF1, eF2}, {-7, -10, 0.5f, aF1, aF2}}},
        {"voice_Shark", 165, 0.02f, 0.0f,
         {{0, 0, 0.12f, aF1, aF2}, {0, 0, 0.12f, iF1, iF2}, {5, 5, 0.12f, aF1, aF2}, {5, 5, 0.12f, iF1, iF2},
          {7, 0, 0.2f, aF1, aF2}, {0, 12, 0.45f, uF1, uF2}}},
        {"voice_TrippiTroppa", 260, 0.03f, 0.02f,
         {{0, 0, 0.13f, iF1, iF2}, {2, 2, 0.13f, iF1, iF2}, {0, 0, 0.13f, oF1, oF2}, {2, 2, 0.13f, aF1, aF2},
          {5, 9, 0.4f, aF1, aF2}}},
        {"voice_TungSahur", 120, 0.07f, 0.0f,
         {{0, 0, 0.12f, uF1, uF2}, {0, 0, 0.12f, uF1, uF2}, {0, 0, 0.12f, uF1, uF2}, {5, 5, 0.2f, aF1, aF2},
          {3, -2, 0.5f, uF1, uF2}}},
    };
    // The lambda copies the whole spec, because this table is destroyed when the function returns
    // while the recipes live on and render later. The copied name pointer stays valid since it
    // points to a string literal.
    for (const voice_spec& v : voices)
        out.push_back({v.name, false, [v] {
                           buffer b = Chant(v);
                           // Brings every chant to the same 0.75 peak, whatever its vowels and
                           // pitch let through the formant filters.
                           normalize(b, 0.75f);
                           return sound{v.name, std::move(b), {}, false};
                       }});
}

}  // namespace content::recipes
