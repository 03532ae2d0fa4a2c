#pragma once
// The zone at a room's door (a trigger on a child of the room). While an object named "Player"
// stands in it, the door button panel is shown, the controller knows this zone, and releasing the
// key E toggles the room's door. Leaving the zone hides the panel and clears the controller's
// zone, even when the player still stands in another zone.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class RoomItem;
class RoomsGameController;

class RoomDoorCollider : public engine::component, public engine::contact_listener {
public:
    /// The RoomItem of the parent object.
    engine::handle<RoomItem> _roomItem;
    /// On the scene object "RoomsGameController".
    engine::handle<RoomsGameController> _RoomsGameController;
    /// An object named "Player" stands in the zone.
    bool PlayerInside = false;

    void start() override;
    /// Key E released: toggles the door while the player is in the zone.
    void update() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;
};
