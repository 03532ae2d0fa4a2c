#pragma once
// The finish zone of the red-light level (a trigger volume spanning the finish line). A bot that
// enters it without having failed (and alive) is recorded as finished and the level's win check
// runs; a failed bot is left alone, so in guard mode it stays there to be shot. A player object
// that enters it (in contestant mode) wins the level.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class RedLightController;

class WinnerBlockTrigger : public engine::component, public engine::contact_listener {
public:
    /// The first `RedLightController` in the scene, inactive included.
    engine::handle<RedLightController> _redLightController;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;
};
