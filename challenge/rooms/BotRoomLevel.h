#pragma once
// The room-level part of a door-rooms bot (an object whose name contains "Bot", with a nav agent
// and a BotGlassesLevel for its walking). It has no behaviour of its own: the round controller
// drives the bot through its agent, and the room volumes set and clear `RoomItem`.

#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"

class BotCommon;
class RoomItem;

class BotRoomLevel : public engine::component {
public:
    /// The agent on the bot's own object.
    engine::handle<engine::nav_agent> agent;
    /// The BotCommon on the bot's own object.
    engine::handle<BotCommon> _botCommon;
    /// The room whose volume the bot stands in; empty outside every room.
    engine::handle<::RoomItem> RoomItem;

    void start() override;
};
