#pragma once
// The arena's meme characters: each a humanoid rig (so the humanoid clips move it) dressed in its
// own colours and parts that give it a silhouette of its own: wings, a tutu, a paddle tail, a
// barrel body, crossed blades, a leafy crown, a giant foot, a dorsal fin, a shrimp's tail, a log
// with a bat. Each stands with its feet at its root's origin, faces +Z and is about 2 units tall.

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace content::models {

struct meme_design {
    std::string name;      // the template name the arena loads it by
    engine::vec4 accent;   // the colour its picture's backdrop is tinted with
};

/// Every meme character, in the order the arena's pool lists them.
const std::vector<meme_design>& meme_designs();

/// Builds the figure of meme `name` under `root` (no animator); false for an unknown name.
bool build_meme_figure(engine::object& root, const std::string& name);

}  // namespace content::models
