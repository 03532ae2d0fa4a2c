#pragma once
// A small door-rooms level built in code: the shared floor, the dance area "RandomPosCollider"
// (x -6..6, z -6..6 at y = 0), rows of eight rooms "Room<i>" at x = 12 + 4 (i % 8), z = 12 + 8 (i / 8)
// (each with its door, lamp, label, volume 3 x 2 x 3 and door zone 2.5 units in front of it), the
// bots "RoomBot<i>" in the dance area, guard bots "Guard<i>" at x = -20 + 4 i, z = 40, the two
// players, the kill order, the controller with its labels, sounds, button panel and looks, and
// "RestartOnTriggerCube".
//
// The contestant is the shared fixture's (a dynamic body, no walker).

#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "tests/challenge/challenge_fixture.h"

class BotRoomLevel;
class BotSecurity;
class RoomItem;
class RoomsGameController;

namespace rooms_test {

struct LevelSpec {
    int rooms = 4;
    int bots = 4;
    int guards = 2;
    bool guardMode = false;
    std::uint64_t seed = 1;
};

class RoomsTest : public challenge_test::ChallengeTest {
protected:
    /// Builds the level and runs its first frame; the first dance phase follows 0.1 s later.
    void Make(const LevelSpec& spec);

    /// Puts `o` (its agent off) at the centre of the room's volume, or far outside every room.
    void MoveInto(engine::object& o, const RoomItem& room);
    void MoveOut(engine::object& o);
    /// Key events, seen by the next frame.
    void PressKey(int code);
    void ReleaseKey(int code);
    Player& ContestantPlayer() const;
    Player& GuardPlayer() const;
    /// Runs until the rooms phase has begun (at most 20 s).
    void RunToRoomsPhase();

    RoomsGameController* level = nullptr;
    std::vector<RoomItem*> rooms;
    std::vector<BotRoomLevel*> bots;
    std::vector<BotSecurity*> guards;
    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;
    engine::object* timerObj = nullptr;
    engine::object* rotationObj = nullptr;
    engine::object* openLook = nullptr;
    engine::object* closeLook = nullptr;
    engine::object* buttonPanel = nullptr;
    engine::ui::text* placesLabel = nullptr;
    engine::ui::text* minutesLabel = nullptr;
    engine::ui::text* secondsLabel = nullptr;
    engine::audio_source* pressSound = nullptr;
};

}  // namespace rooms_test
