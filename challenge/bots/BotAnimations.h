#pragma once
// Sits on a guard's model (a child of the object with `BotSecurity`) and relays the shot
// animation's events to that guard: `ShowShootEffect` and `ShootEnd`. It registers both names
// in its object's animation-event table (adding the table when there is none). Without a
// `BotSecurity` on the parent the events do nothing.

#include "platform/core/world.h"

class BotSecurity;

class BotAnimations : public engine::component {
public:
    void awake() override;

    void ShowShootEffect();
    void ShootEnd();

private:
    BotSecurity* Guard() const;
};
