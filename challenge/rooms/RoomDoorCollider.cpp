/*
 * Links the player's presence at a door to that door's RoomItem. The trigger events set the flag
 * that update polls for the key, and they register this zone with the controller, whose button
 * handler toggles the room of the registered zone. Both routes end in ToggleRoomDoor.
 */
#include "challenge/rooms/RoomDoorCollider.h"

#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"

void RoomDoorCollider::start() {
    if (engine::object* c = world().find("RoomsGameController"))
        _RoomsGameController = c->get_component<RoomsGameController>();
    // Without a parent or a RoomItem on it the handle stays empty, and the key does nothing.
    if (engine::object* parent = object().parent()) _roomItem = parent->get_component<RoomItem>();
}

void RoomDoorCollider::update() {
    if (!PlayerInside || !engine::input_state::of(world()).get_key_up(engine::key_code::e)) return;
    if (RoomItem* room = _roomItem.get()) room->ToggleRoomDoor();
}

void RoomDoorCollider::on_trigger_enter(engine::collider& other) {
    if (other.object().name() != "Player") return;
    // Set before the controller is checked, so the key works even in a scene without one.
    PlayerInside = true;
    RoomsGameController* c = _RoomsGameController.get();
    if (!c) return;
    if (engine::object* panel = c->buttonsTriggerButtonUI.get()) panel->set_active(true);
    c->_RoomDoorCollider = this;
}

void RoomDoorCollider::on_trigger_exit(engine::collider& other) {
    if (other.object().name() != "Player") return;
    PlayerInside = false;
    RoomsGameController* c = _RoomsGameController.get();
    if (!c) return;
    if (engine::object* panel = c->buttonsTriggerButtonUI.get()) panel->set_active(false);
    c->_RoomDoorCollider.reset();
}
