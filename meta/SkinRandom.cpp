/*
 * Creates a world's generator on the first request, from a fixed seed, and returns that same one
 * afterwards.
 */
#include "meta/SkinRandom.h"

namespace SkinRandom {
namespace {
struct Generator {
    engine::random gen{0x5c1e5eedULL};
};
}  // namespace

engine::random& Of(engine::world& w) {
    Generator* g = w.service<Generator>();
    if (!g) g = &w.emplace_service<Generator>();
    return g->gen;
}

}  // namespace SkinRandom
