#pragma once
// The volume inside a room (a trigger on a child of the room). It counts the bots (objects whose
// name contains "Bot", each expected to carry a BotRoomLevel) that walk in and out, tells each bot
// which room it is in, notes whether an object named "Player" is inside, and closes the room when
// its bots alone fill its places: the door turns grey and the lamp goes off at once, and the door
// closes 0.5 s later unless the room is forced open by then. The player's entry runs no close
// test; a collider tagged "Player" leaving does.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class RoomItem;

class RoomItemCollider : public engine::component, public engine::contact_listener {
public:
    /// The RoomItem of the parent object.
    engine::handle<RoomItem> _roomItem;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

    /// Closes the room when its bot count equals its places.
    void CheckToCLoseRoomByAmountsBot();
};
