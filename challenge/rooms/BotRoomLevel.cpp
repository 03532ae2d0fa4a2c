/*
 * Looks up the two sibling components once, so the round controller can use them without
 * searching.
 */
#include "challenge/rooms/BotRoomLevel.h"

#include "challenge/bots/BotCommon.h"
#include "challenge/rooms/RoomItem.h"

void BotRoomLevel::start() {
    agent = object().get_component<engine::nav_agent>();
    _botCommon = object().get_component<BotCommon>();
}
