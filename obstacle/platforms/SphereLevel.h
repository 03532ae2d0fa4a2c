#pragma once
// A rolling ball put back at its start position, with its linear velocity cleared (its spin
// kept), every 8 s of game time from the scene's start. Without a body only its position is reset.

#include "platform/core/world.h"

class SphereLevel : public engine::component {
public:
    engine::vec3 initPos{0};

    void start() override;
    void ResetPos();
};
