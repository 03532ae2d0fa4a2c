#pragma once
// The fall zone under the bridge. A collider tagged "Player" entering it fails the level in
// contestant mode (the scene's first Player, inactive included); in guard mode the guard is put
// back at "InitPoint" (its local position) 0.3 s later. Everything else is ignored.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class GlassesFailedTrigger : public engine::component, public engine::contact_listener {
public:
    /// The guard's return point, the object "InitPoint".
    engine::handle<engine::object> InitPoint;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;
    /// Puts the guard player (first `PlayerSecurity`, inactive included) at InitPoint.
    void ToInitPoint();
};
