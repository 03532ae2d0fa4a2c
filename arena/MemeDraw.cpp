/*
 * Blue is drawn first and then red, each redrawn until its index is absent from the caller's
 * record, which carries over between calls.
 */
#include "arena/MemeDraw.h"

#include <algorithm>

namespace {
constexpr std::size_t kRecordLimit = 8;

bool Drawn(const std::vector<int>& drawn, int i) { return std::find(drawn.begin(), drawn.end(), i) != drawn.end(); }
}  // namespace

std::optional<MemeDrawResult> DrawMemes(int poolSize, std::vector<int>& drawn, engine::random& random) {
    if (poolSize <= 0) return std::nullopt;
    if (poolSize == 1) {
        drawn.clear();
        return MemeDrawResult{0, 0};
    }
    int undrawn = 0;
    for (int i = 0; i < poolSize; ++i) undrawn += Drawn(drawn, i) ? 0 : 1;
    // Clearing must precede the draws or they could loop forever: in a pool of 5, four recorded
    // memes leave one.
    if (drawn.size() >= kRecordLimit || undrawn < 2) drawn.clear();

    MemeDrawResult r;
    do r.blue = random.range(0, poolSize);
    while (Drawn(drawn, r.blue));
    drawn.push_back(r.blue);
    do r.red = random.range(0, poolSize);
    while (r.red == r.blue || Drawn(drawn, r.red));
    drawn.push_back(r.red);
    return r;
}
