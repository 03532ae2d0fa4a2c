#pragma once
// One room of the door-rooms level: its door (open or closed pose, purple or grey), its lamp, the
// label with the number of bots inside, and the counters the round controller and the room volume
// keep: places, reservations and bots.
//
// At the start it takes the first world label on itself or its active children (showing "0"), the
// child "lamp", and as door the last direct child whose name contains "door" (case-sensitive).
// The door materials are set by the scene; when one is missing, a plain material of that name
// ("Material.022" grey, "Material.022 1" purple) stands in. Every frame the key B toggles the door,
// so one press toggles every door of the level. Door changes show on the controller's shared
// door-button looks ("open" shown when a door closes, "close" when one opens). Missing parts skip
// the steps that use them.

#include <cstdint>

#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/world_text.h"

class RoomsGameController;

class RoomItem : public engine::component {
public:
    /// The door model (with a mesh renderer).
    engine::handle<engine::object> doorGO;
    engine::handle<engine::object> lampGO;
    /// An object named "Player" stands in the room volume.
    bool PlayerInside = false;
    /// The door is in its closed pose.
    bool doorClosed = false;
    /// On the scene object "RoomsGameController".
    engine::handle<RoomsGameController> _RoomsGameController;
    /// Places of the current rooms phase; 0 during the dance phase.
    std::int32_t AmountPlaceInRoom = 0;
    /// Places promised to bots and to the player.
    std::int32_t AmountPlaceReserved = 0;
    /// Bots inside the room volume; never below 0.
    std::int32_t AmountBotsInRoom = 0;
    /// The door of a closed or full room.
    engine::material_ptr GreyMaterialDoor;
    /// The door of an open room, and of every room during the dance phase.
    engine::material_ptr PurpleMaterialDoor;
    engine::handle<engine::world_text> BotsInRoomText;
    /// While set, CloseDoor does nothing.
    bool forceOpenDoor = false;

    void start() override;
    /// Key B: toggles the door.
    void update() override;

    void OpenDoor();
    /// Refused while `forceOpenDoor` is set.
    void CloseDoor();
    void ToggleRoomDoor();
    /// CloseDoor 0.5 s later.
    void CloseDoorInvoke();
    /// Replaces the door renderer's first material; the other slots stay.
    void SetGreyMaterialDoor();
    void SetPurpleMaterialDoor();
    /// The label shows `amountBots`.
    void SetBotInRoomAmount(std::int32_t amountBots);

private:
    void SetDoorMaterial(const engine::material_ptr& m);
    /// The controller's door-button looks after a door change.
    void ShowButtonLooks(bool closed);
};
