#include "tests/content/run/rooms_driver.h"

#include "challenge/bots/BotCommon.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "player/PlayerBasic.h"
#include "tests/content/run/walk.h"

namespace run_test {
namespace {

class Contestant : public LevelDriver {
public:
    explicit Contestant(engine::world& w) : w_(w) {}

    void Frame(Hands& hands) override {
        hands.Hold(engine::key_code::w, false);
        const RoomsGameController* level = w_.find_component<RoomsGameController>();
        const PlayerBasic* me = w_.find_component<PlayerBasic>();
        if (!level || !me || !IntroOver(w_)) return;
        // The rooms phase: the timer is on screen and running.
        if (!level->timerActive || level->_levelTimer <= 0) {
            if (!level->timerActive) room_ = nullptr;
            return;
        }
        // The bots set off for their rooms as the phase begins; give them a moment to show where.
        if (level->_levelTimer > 18.5f) return;
        if (!room_.get()) room_ = Choose(*level, me->object().transform().position());
        RoomItem* room = room_.get();
        if (!room || room->doorClosed) return;

        const engine::object* doorway = room->object().find_child("DoorZone");
        if (!doorway) return;
        const engine::vec3 centre = room->transform().position();
        engine::vec3 toDoor = doorway->transform().position() - centre;
        toDoor.y = 0;
        toDoor = engine::normalized(toDoor);
        const engine::vec3 side = engine::cross(toDoor, engine::vec3_up);
        if (!through_) {
            through_ = WalkToward(hands, w_, me->object(), doorway->transform().position(), 0.4f);
            return;
        }
        // The bots walk from the doorway to the middle of the room: wait beside the door, out of
        // their way, until they are all in; then step into the door zone and close the door.
        const bool allIn = room->AmountBotsInRoom == room->AmountPlaceInRoom - 1;
        const engine::vec3 spot = allIn ? centre + toDoor * 1.3f + side * 0.7f : centre + toDoor * 1.0f + side * 1.3f;
        if (!WalkToward(hands, w_, me->object(), spot, 0.2f)) return;
        const engine::object* button = level->buttonsTriggerButtonUI.get();
        if (eHeld_) {
            hands.Hold(engine::key_code::e, false);  // E acts when it is let go
            eHeld_ = false;
        } else if (allIn && button && button->active_in_hierarchy()) {
            hands.Hold(engine::key_code::e, true);
            eHeld_ = true;
        }
    }

private:
    // The open room nearest to the player in which the bots inside and the bots walking to it
    // leave exactly one place.
    RoomItem* Choose(const RoomsGameController& level, engine::vec3 at) {
        RoomItem* best = nullptr;
        float bestDistance = 0;
        through_ = false;
        for (const auto& h : level.Rooms) {
            RoomItem* room = h.get();
            const engine::object* lamp = room ? room->lampGO.get() : nullptr;
            if (!room || room->doorClosed || !lamp || !lamp->active_in_hierarchy()) continue;
            int bound = 0;
            for (const auto& b : level.Bots) {
                const BotRoomLevel* bot = b.get();
                const engine::nav_agent* agent = bot ? bot->agent.get() : nullptr;
                if (!agent || !agent->enabled() || (bot->_botCommon && bot->_botCommon->isDie)) continue;
                if (bot->RoomItem.get() == room ||
                    engine::distance(agent->destination(), room->transform().position()) < 1.0f)
                    ++bound;
            }
            if (bound != room->AmountPlaceInRoom - 1) continue;
            const float d = engine::distance(at, room->transform().position());
            if (!best || d < bestDistance) {
                best = room;
                bestDistance = d;
            }
        }
        return best;
    }

    engine::world& w_;
    engine::handle<RoomItem> room_;
    bool through_ = false;
    bool eHeld_ = false;
};

}  // namespace

std::unique_ptr<LevelDriver> RoomsContestant(engine::world& w) { return std::make_unique<Contestant>(w); }

}  // namespace run_test
