#pragma once
// The recipes of the sound bank, grouped by kind. Each group appends its finished sounds.

#include <functional>
#include <string>
#include <vector>

#include "content/sounds/synth.h"

namespace content::recipes {

struct sound {
    std::string name;
    synth::buffer left;
    synth::buffer right;  // empty for a mono sound
    bool loops = false;   // made to repeat seamlessly
};

/// A sound by name, made when `make` is called (each recipe stands alone: the same samples
/// whenever, and on whichever thread, it is made).
struct recipe {
    std::string name;
    bool loops = false;
    std::function<sound()> make;
};

/// Foley and impacts: steps, jump, land, shot, crunch, glass, punch, damage, drop, click, clock,
/// gong, teleport, transform.
void add_effects(std::vector<recipe>& out);
/// Tonal signals and jingles: calls, alerts, success and failure, coin, countdown, the doll's song,
/// the meme jingles.
void add_signals(std::vector<recipe>& out);
/// The meme characters' voices, "voice_<meme>", one per meme.
void add_meme_voices(std::vector<recipe>& out);
/// Seamless loops in stereo: the music, the dance music, the rooms-phase pulse.
void add_loops(std::vector<recipe>& out);

}  // namespace content::recipes
