#pragma once
// A team zone ("RedTeamPlaceTrigger", "BlueTeamPlaceTrigger"): during the presentation and the
// choice the user who walks in joins its team (the last zone entered counts) and, at most every
// 10 s per zone, is offered the team's meme form.

#include <string>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

namespace engine {
class audio_source;
}
class ItalianMemGameController;

class TeamPlaceTrigger : public engine::component, public engine::contact_listener {
public:
    static constexpr float OfferEverySeconds = 10;

    std::string TeamName;
    engine::handle<engine::audio_source> ButtonSound;
    engine::handle<ItalianMemGameController> _italianMemGameController;
    float lastOrderTransformTime = 10;

    void start() override;
    void late_update() override;
    void on_trigger_enter(engine::collider& other) override;
};
