#pragma once
// The prompt of the memory-buttons station, written into `label` after each frame's updates (only
// when it changes): "Watch the left panel..." while the station shows its combination, then
// "Repeat it on the right: <pressed>/<length>", both followed by the rounds done out of the lamps
// ("  (1/3)"). Without a station the label is emptied.

#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

class MemoryPrompt : public engine::component {
public:
    engine::handle<PurpleGameButtonsController> station;
    engine::handle<engine::ui::text> label;

    void late_update() override;
};
