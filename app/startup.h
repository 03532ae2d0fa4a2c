#pragma once
// Builds the game's world from the options, in this order: the world (seed), the preferences
// (data folder "challenge-run" or --data-dir, file prefs.json), the ads stand-in (settings from
// ads.json there and the environment) and the analytics file ad-events.jsonl, the device (touch flag, language,
// headless), the input with presses on the 3D scene, the content's scenes and templates, then the first scene. A --lang code
// the device does not know, an unknown --scene (the message names the known ones) or a --data-dir
// that cannot be created is an error: no world, and the message says why.

#include <memory>
#include <string>

#include "app/options.h"
#include "platform/core/world.h"

namespace app {

struct started_game {
    std::unique_ptr<engine::world> world;
    std::string error;
};

started_game start_game(const options& opts);

}  // namespace app
