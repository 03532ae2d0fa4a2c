#pragma once
// The hint line of the cycle-test circuit, written into `label` after each frame's updates (only
// when it changes): for the guard, "Watch for bots that fail" and then "Shoot every bot that
// failed"; for the contestant, "Finished! ...", "Time is up", or where to go next, found from the
// level's first trigger that is switched on ("Go to test 1: memory buttons" ... "Run to the
// finish!"; "Pass the test" while none is). Without a level the label is emptied.

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

class CircuitHint : public engine::component {
public:
    engine::handle<CycleTestLevelController> level;
    engine::handle<engine::ui::text> label;

    void late_update() override;
};
