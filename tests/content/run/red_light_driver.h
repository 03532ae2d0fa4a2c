#pragma once
// "GreenRedLight" played as a player: the contestant runs for the finish while the light is
// green and stands still while it is red; the guard shoots the contestants the kill order names.

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> RedLightContestant(engine::world& w);

}  // namespace run_test
