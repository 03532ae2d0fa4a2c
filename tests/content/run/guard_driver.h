#pragma once
// Any challenge level played as the guard: he reads the number on the kill order, finds the
// outlined contestant with that number on his uniform, turns the view onto him with the mouse
// and fires with the left button once the sights are on him (never at anybody else).

#include <memory>

#include "tests/content/run/run_fixture.h"

namespace run_test {

std::unique_ptr<LevelDriver> Guard(engine::world& w);

}  // namespace run_test
