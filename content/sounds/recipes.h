#pragma once
// The recipes of the sound bank, grouped by kind. Each group appends its finished sounds.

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

/// Foley and impacts: steps, jump, land, shot, crunch, glass, punch, damage, drop, click, clock,
/// gong, teleport, transform.
void add_effects(std::vector<sound>& out);
/// Tonal signals and jingles: calls, alerts, success and failure, coin, countdown, the doll's song,
/// the meme jingles.
void add_signals(std::vector<sound>& out);
/// Seamless loops in stereo: the music, the dance music, the rooms-phase pulse.
void add_loops(std::vector<sound>& out);

}  // namespace content::recipes
