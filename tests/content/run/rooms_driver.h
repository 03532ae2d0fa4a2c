#pragma once
// "Rooms" played as a player: in each rooms phase he picks the nearest open room that the bots
// leave one place short (the bots already in it and those he sees walking to it), walks in, and
// once its label reads one less than the places he closes the door with E from inside.

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> RoomsContestant(engine::world& w);

}  // namespace run_test
