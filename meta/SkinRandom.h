#pragma once
// The random generator of the bots' cosmetic draws: one per world, apart from the world's shared
// generator, so that what the bots wear never shifts the draws a level's own rules make (a
// seeded run plays the same phases whatever the cosmetic items are).

#include "platform/core/world.h"

namespace SkinRandom {

engine::random& Of(engine::world& w);

}  // namespace SkinRandom
