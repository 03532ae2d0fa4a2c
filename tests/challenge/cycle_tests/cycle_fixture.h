#pragma once
// A small cycle-test level built in code: the floor, the two player objects (the contestant from
// the shared fixture, with a "CameraRoot" child), the controller "CycleTestLevelController"
// with its enter and success sounds, the six trigger volumes (2 x 2 x 2 boxes along z = -10,
// x = 10 i; the finish's at x = 60), five stand-in station objects (switched off), the places
// "userPlaceStartLevel" and "userPlaceEndGames", "Circle.003", the area
// "PlaceToBotsAfterCircle" (a 4 x 2 x 6 box centred at (30, 1, 40)), the labels "minutes" and
// "seconds", a menu, the on-screen stick, the kill order, circuit bots and guard bots.
//
// Circuit bot i ("CycleBot<i>") stands at (-12 + 4 i, 0, 0) with `waypoints` points 3 units
// apart along +z from its own position; its "BotWrapper" carries the animator, the outline and
// (when `walkingBots`) the nav agent. Guard bot i stands at (-10 + 6 i, 0, 20).

#include <array>
#include <cstdint>
#include <vector>

#include "tests/challenge/challenge_fixture.h"

class BotCycleTests;
class BotSecurity;
class CycleTestLevelController;
class CyclesTestLevelTrigger;
class SecurityController;
namespace engine {
class floating_joystick;
namespace ui {
class text;
}
}  // namespace engine

namespace cycle_test {

inline constexpr float kWaypointStep = 3.0f;

struct CircuitLayout {
    int bots = 0;
    int waypoints = 3;
    bool walkingBots = false;
    int guards = 0;
    bool guardMode = false;
    bool labels = true;
    std::uint64_t seed = 1;
};

class CircuitTest : public challenge_test::ChallengeTest {
protected:
    /// Builds the level and runs its first frame (the set-up has run once).
    void Make(const CircuitLayout& layout);

    /// Which of the six triggers are switched on, in the order 1 to 5, 99.
    std::array<bool, 6> OpenTriggers() const;
    /// The guard bot's shot event, as its model's animation sends it.
    static void ShotEvent(BotSecurity& guard);
    /// The wait of the bot's current stop is over once this many seconds have passed.
    static float WaitLeft(const BotCycleTests& bot);
    Player& ContestantPlayer() const;
    Player& GuardPlayer() const;

    CycleTestLevelController* level = nullptr;
    std::array<CyclesTestLevelTrigger*, 6> triggers{};
    std::array<engine::object*, 5> stations{};
    std::vector<BotCycleTests*> bots;
    std::vector<BotSecurity*> guards;
    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;
    engine::object* startPlace = nullptr;
    engine::object* endPlace = nullptr;
    engine::object* circle = nullptr;
    engine::ui::text* minutes = nullptr;
    engine::ui::text* seconds = nullptr;
    engine::floating_joystick* stick = nullptr;
    SecurityController* order = nullptr;
};

}  // namespace cycle_test
