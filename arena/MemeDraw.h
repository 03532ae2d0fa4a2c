#pragma once
// The meme draw of each arena cycle: two different memes, neither among those drawn since the
// record was last cleared. The record clears once it holds 8 draws, or sooner when fewer than two
// undrawn memes are left, so the draw always ends. A pool of one gives both teams the same meme.

#include <optional>
#include <vector>

#include "platform/core/random.h"

struct MemeDrawResult {
    int blue = 0;
    int red = 0;
};

/// Draws from a pool of `poolSize` memes, updating `drawn`; nothing for an empty pool.
std::optional<MemeDrawResult> DrawMemes(int poolSize, std::vector<int>& drawn, engine::random& random);
