#pragma once
// Logs what a rooms phase comes to, for whoever reads the log. While the level's timer runs, each
// door that closes on somebody ("Room 4 closed: 2 bots, 2 places"); at the judgement, the rooms
// that hold their players exactly ("Room 4 holds 2 of 2"); and, once, each bot that dies
// ("RoomBot 7 is out"), also after the round list has dropped it. Without a level it does nothing.

#include <utility>
#include <vector>

#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/core/world.h"

class RoundReport : public engine::component {
public:
    engine::handle<RoomsGameController> level;

    void late_update() override;

private:
    void Watch(BotRoomLevel* bot);

    std::vector<bool> closed_;
    std::vector<std::pair<engine::handle<BotRoomLevel>, bool>> watched_;
    bool judged_ = false;
};
