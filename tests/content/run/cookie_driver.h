#pragma once
// "CookieGame" played as a player: taps every segment of the dark groove round the shape of the
// cookie on show, one after the other, and never the pale shape inside it.

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> CookieContestant(engine::world& w);

}  // namespace run_test
