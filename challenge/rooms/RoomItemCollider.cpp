/*
 * Keeps the parent RoomItem's counters in step with the bodies crossing the room volume. Entering
 * bots raise the count, which the close check then compares with the places the round controller
 * has set; leaving bots lower it. A player leaving also runs the check, because bots alone may
 * already fill the room.
 */
#include "challenge/rooms/RoomItemCollider.h"

#include <algorithm>
#include <string>

#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomItem.h"
#include "platform/physics/collider.h"

namespace {
// Case-sensitive: "Bot 3" matches, "robot" does not.
bool IsBot(const engine::object& o) { return o.name().find("Bot") != std::string::npos; }
}  // namespace

void RoomItemCollider::start() {
    if (engine::object* parent = object().parent()) _roomItem = parent->get_component<RoomItem>();
    if (!_roomItem) engine::logf("RoomItemCollider '", object().name(), "': the parent has no RoomItem");
}

void RoomItemCollider::on_trigger_enter(engine::collider& other) {
    RoomItem* room = _roomItem.get();
    if (!room) return;
    engine::object& o = other.object();
    if (IsBot(o)) {
        room->AmountBotsInRoom += 1;
        if (auto* bot = o.get_component<BotRoomLevel>()) bot->RoomItem = room;
        room->SetBotInRoomAmount(room->AmountBotsInRoom);
        // Runs after the count is raised, so with 3 places the third bot to enter triggers the
        // close.
        CheckToCLoseRoomByAmountsBot();
    }
    if (o.name() == "Player") room->PlayerInside = true;
}

void RoomItemCollider::on_trigger_exit(engine::collider& other) {
    RoomItem* room = _roomItem.get();
    if (!room) return;
    engine::object& o = other.object();
    if (IsBot(o)) {
        // A new round zeroes the count while bots may still stand inside; their later exits would
        // take it below 0 without this clamp.
        room->AmountBotsInRoom = std::max(room->AmountBotsInRoom - 1, 0);
        if (auto* bot = o.get_component<BotRoomLevel>()) bot->RoomItem.reset();
        room->SetBotInRoomAmount(room->AmountBotsInRoom);
    }
    if (o.compare_tag("Player")) CheckToCLoseRoomByAmountsBot();
    if (o.name() == "Player") room->PlayerInside = false;
}

void RoomItemCollider::CheckToCLoseRoomByAmountsBot() {
    RoomItem* room = _roomItem.get();
    // Tests for equality, not for "at least": with 2 places, a count of 3 does not start another
    // close.
    if (!room || room->AmountBotsInRoom != room->AmountPlaceInRoom) return;
    room->CloseDoorInvoke();
    room->SetGreyMaterialDoor();
    if (engine::object* lamp = room->lampGO.get()) lamp->set_active(false);
}
