#pragma once
// The finish volume of a level. Every entry of a collider tagged "Player" resets the level's
// stored step and time to 0 and marks it completed ("true"); the scene, the store's step in memory
// and the running timer are left alone. Without a store on "SaveController" nothing is written.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class FinishMenuTrigger : public engine::component, public engine::contact_listener {
public:
    void on_trigger_enter(engine::collider& other) override;
};
