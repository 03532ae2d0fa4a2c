#pragma once
// The one-line goal shown under a level's intro: the contestant's line, or the guard's when the
// run is played as the guard. Switches the two objects each time it is switched on; either may
// be empty.

#include "platform/core/world.h"

class IntroGoal : public engine::component {
public:
    engine::handle<engine::object> contestantLine;
    engine::handle<engine::object> guardLine;

    void on_enable() override;
};
