#pragma once
// A hazard (trigger volume or solid obstacle). A collider tagged "Player" entering its volume, or
// a collision with an object tagged "Player", fails the player; a collider tagged "Bot" entering
// its volume has its object destroyed. The failure uses no state of this component, so any
// RestartOnTrigger of a scene can fail the player for other code (the player finds the first one
// as its HazardFailure).

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "player/HazardFailure.h"

class RestartOnTrigger : public engine::component, public engine::contact_listener, public HazardFailure {
public:
    /// The player's failure, without a reload: the menu's fail effect (fail sound and death pose,
    /// menu on "DemoControls") and the restart panel ("RestartBlock", animator trigger
    /// "BlockRestartView"). Each call repeats it; missing objects skip their step.
    void OnPlayerCollision(engine::object& other) override;
    /// The skip offer on the restart panel: sets the reward tag to "skip", so that the rewarded
    /// video asked for next moves the level on by one checkpoint.
    void RewardLevelSkip();
    /// Reloads the active scene at the end of the frame, without the fader.
    void NextLevel();

    void on_trigger_enter(engine::collider& other) override;
    void on_collision_enter(const engine::collision& c) override;
};
