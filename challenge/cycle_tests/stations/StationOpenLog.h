#pragma once
// Logs the opening of a station ("CyclesTests: <station> open") each time its trigger switches
// the station's object on.

#include "platform/core/world.h"

class StationOpenLog : public engine::component {
public:
    void on_enable() override;
};
