#pragma once
// A boost's extra object that follows the player every frame (it carries a sphere-mode hit volume).

#include "platform/core/world.h"

class Player;

class SphereBost : public engine::component {
public:
    engine::handle<Player> player;
    void start() override;
    void late_update() override;
};
