#pragma once
// "CyclesTests" played as a player: he walks to the station whose beacon is lit, plays it as it
// shows itself on screen (repeats the flashed buttons, stops the bar inside its window, taps the
// envelope, presses the numbers from 5 down), and after the fifth walks to the finish and waits
// for the time to run out.

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> CyclesContestant(engine::world& w);

}  // namespace run_test
