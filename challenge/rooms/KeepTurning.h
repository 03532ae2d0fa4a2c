#pragma once
// Turns its object about the world's up axis without end, `degreesPerSecond` of scaled time
// (the disco ball of the dance phase).

#include "platform/core/world.h"

class KeepTurning : public engine::component {
public:
    float degreesPerSecond = 40;

    void update() override;
};
