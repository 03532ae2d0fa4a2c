/*
 * Compares the level's state each frame with what was remembered from the frame before and logs
 * the differences. It only reads the level. Door states are remembered also while nothing may be
 * logged, so a door that shut outside the running timer is not reported late.
 */
#include "challenge/rooms/RoundReport.h"

#include "challenge/bots/BotCommon.h"
#include "challenge/rooms/RoomItem.h"
#include "platform/core/log.h"

void RoundReport::late_update() {
    const RoomsGameController* l = level.get();
    if (!l) return;
    // Rooms start out as closed, so a door already shut when first seen does not pass for one that
    // has just closed.
    if (l->Rooms.size() != closed_.size()) closed_.assign(l->Rooms.size(), true);
    const bool running = l->timerActive && !l->timerEnd;
    for (std::size_t i = 0; i < l->Rooms.size(); ++i) {
        const RoomItem* room = l->Rooms[i].get();
        if (!room) continue;
        const bool occupied = room->AmountBotsInRoom > 0 || room->PlayerInside;
        if (running && room->doorClosed && !closed_[i] && occupied)
            engine::logf(room->object().name(), " closed: ", room->AmountBotsInRoom, " bots, ", room->AmountPlaceInRoom,
                         " places");
        closed_[i] = room->doorClosed;
    }
    if (l->timerEnd && !judged_) {
        for (const auto& handle : l->Rooms) {
            const RoomItem* room = handle.get();
            const int inside = room ? room->AmountBotsInRoom + (room->PlayerInside ? 1 : 0) : 0;
            // The test for more than 0 keeps an empty room with 0 places from counting as exact.
            // Two bots and the player make 3, which matches 3 places.
            if (room && room->doorClosed && inside > 0 && inside == room->AmountPlaceInRoom)
                engine::logf(room->object().name(), " holds ", inside, " of ", room->AmountPlaceInRoom);
        }
    }
    judged_ = l->timerEnd;
    // The round list drops failed bots at each dance phase, so each bot is kept once seen.
    for (const auto& handle : l->Bots) Watch(handle.get());
    // Bound by reference, so that setting `dead` stays in the list and the bot is logged once.
    for (auto& [bot, dead] : watched_) {
        const BotRoomLevel* b = bot.get();
        const BotCommon* common = b ? b->_botCommon.get() : nullptr;
        if (!common || dead || !common->isDie) continue;
        dead = true;
        engine::logf(b->object().name(), " is out");
    }
}

void RoundReport::Watch(BotRoomLevel* bot) {
    if (!bot) return;
    for (const auto& [b, dead] : watched_)
        if (b.get() == bot) return;
    watched_.emplace_back(engine::handle<BotRoomLevel>(bot), false);
}
