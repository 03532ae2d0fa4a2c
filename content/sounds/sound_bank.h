#pragma once
// The game's sounds, synthesised in memory from oscillators, seeded noise and envelopes: the
// same clips on every run, in well under a second.
//
// Clips by name: the foley ("steps", "steps_2", "steps_3", "jump", "land", "shot", "crunch",
// "glass_break", "punch", "damage", "drop", "click", "clock", "gong", "teleport", "transform"),
// the signals and jingles ("wrong_shot", "alert", "success", "checkpoint", "win", "fail", "fail_2",
// "coin", "countdown", "pip", "trigger_enter", "doll_song", "red_light", "meme_1".."meme_4"), the meme characters' voices ("voice_Bober", ..., one per meme) and
// the loops ("music", "dance_music", "action", and "clock", which also repeats cleanly).
// Loops are stereo; every other clip is mono, starts and ends at exactly 0 and peaks below 1.
// Every clip is kept as 16-bit samples (half the memory of floats).

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace content {

class sound_bank {
public:
    /// Synthesises every clip now.
    sound_bank();
    /// The process's bank, never destroyed. Its clips are made on a thread of their own: the
    /// music at once (every scene plays it), any other clip once something finds it, which a scene
    /// does as it is built (while the fade hides the switch), so that memory holds only the sounds
    /// of the scenes played so far. A clip played before its turn is made there and then (once).
    /// At exit that thread stops after the clip it is making.
    static const sound_bank& shared();

    /// The clip named `name`; an unknown name logs a line and gives nullptr. In the shared bank,
    /// the clip is also queued for the bank's thread if it is not made yet.
    engine::audio_clip_ptr find(std::string_view name) const;
    bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    /// True for the clips made to repeat without a seam (set the source's loop to use it).
    bool loops(std::string_view name) const { return loops_.find(name) != loops_.end(); }
    /// Every clip name, sorted.
    std::vector<std::string> names() const;
    /// Wall-clock seconds the synthesis took (0 for the shared bank, which makes its clips later).
    double synthesis_seconds() const { return seconds_; }

private:
    struct deferred_t {};
    explicit sound_bank(deferred_t);
    void list_recipes();
    class synthesis;

    std::map<std::string, engine::audio_clip_ptr, std::less<>> clips_;
    std::set<std::string, std::less<>> loops_;
    synthesis* synthesis_ = nullptr;  // the shared bank's thread; none in a bank made at once
    double seconds_ = 0;
};

}  // namespace content
