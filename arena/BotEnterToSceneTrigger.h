#pragma once
// The exit volume "BotEnterToSceneTrigger": during the team choice it removes the bots that walk
// into it (roots whose name contains "Bot"); in any other phase they stay.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class ItalianMemGameController;

class BotEnterToSceneTrigger : public engine::component, public engine::contact_listener {
public:
    engine::handle<ItalianMemGameController> _italianMemGameController;
    void start() override;
    void on_trigger_enter(engine::collider& other) override;
};
