#pragma once
// The end zone across the far end of the bridge: the first arrival decides the level, once.
// Contestant mode: a collider tagged "Player" wins, one whose object's name holds "Bot" (a bot
// got there first) fails; guard mode: a bot's arrival wins. The outcome goes to the scene's first
// Player (inactive included), the controller's `roundWinned` is set and the zone removes itself.
// Other colliders are ignored and the zone stays.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class GlassesLevelController;

class FinalGlassesTrigger : public engine::component, public engine::contact_listener {
public:
    /// The controller on the object "GlassesLevelController".
    engine::handle<GlassesLevelController> _glassesLevelController;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;

private:
    /// Set with the controller's `roundWinned`; holds the decision when there is no controller.
    bool decided_ = false;
};
