#pragma once
// One meme character of the arena's pool: the template its bots and the player's form load, the
// picture the boards and the offer panel show, and the voice the presentation plays (and waits
// for).

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/ui/sprite.h"

struct MemItem {
    std::string MemeName;
    engine::ui::sprite_ptr MemeImage;
    engine::handle<engine::audio_source> MemeAudio;
};
