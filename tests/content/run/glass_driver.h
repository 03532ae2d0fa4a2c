#pragma once
// "GlassesPlatforms" played as a contestant who crosses first: he jumps from pane to pane up the
// bridge, ahead of the bots, and runs into the end zone.

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> GlassContestant(engine::world& w);

}  // namespace run_test
