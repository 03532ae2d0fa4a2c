#pragma once
// The contestant player's swing on desktop: every frame in which the left mouse button goes down,
// `batController` swings (not on a touch device, where a screen button calls HitBat).

#include "platform/core/world.h"

class BatController;

class BatControllerUser : public engine::component {
public:
    engine::handle<BatController> batController;

    void update() override;
};
