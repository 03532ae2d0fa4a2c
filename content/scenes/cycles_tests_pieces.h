#pragma once
// The cycles tests level's pieces: the circuit bots, the station triggers with their beacons,
// the five stations (each a switched-off object that its trigger opens), the timer display and
// the line that tells the player where to go next.
//
// The memory, clicker and numbers stations hide the avatar, so each brings its own room far
// from the circuit with a camera (priority `station_camera_priority`) and its screen UI; the
// two slider stations stand at their trigger, freeze the avatar on their "userPlace" and look at
// it with their own camera. Every station logs "CyclesTests: <station> open" when it opens.

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/text.h"

class CycleTestLevelController;
class CyclesTestLevelTrigger;
class EnvelopeFlipGameController;
class EnvelopeGameController;
class OrderNumberGameController;
class PurpleGameButtonsController;
class StoneGameController;

namespace content {

/// Above the player cameras (0) and below the round intro's (10).
inline constexpr float station_camera_priority = 5;

/// A circuit contestant "CycleBot <n>" (tag "Bot") standing at `feet`: `BotCycleTests` on the
/// root, which stays where it is; "points" holds `waypoints` (world positions, at most six); the
/// child "BotWrapper" carries the contestant figure, the nav agent that walks it, a kinematic body
/// and the solid box the guard's shot hits.
engine::object& AddCircuitBot(engine::world& w, int n, engine::vec3 feet, float yaw,
                              const std::vector<engine::vec3>& waypoints);

/// The trigger volume of station `number` (1 to 5, 99 the finish) on the ground at `at`: a 3 x 3
/// x 3 box with `CyclesTestLevelTrigger`, and as children the glowing pad and the light column
/// that show the player the way (they go out with the trigger).
CyclesTestLevelTrigger& AddCircuitTrigger(engine::world& w, int number, engine::vec3 at);

/// Station 1 in its room at `room`: nine display buttons on the left panel, nine buttons for the
/// player on the right, `lamps` lamps under each, the sounds, the camera and a prompt.
PurpleGameButtonsController& AddMemoryStation(engine::world& w, engine::vec3 room, int lamps);

/// Station 2 and station 5 at `place` (the avatar's spot) facing `yaw`: the bar on screen with
/// its pass window, the three results, the two objects shown beside the avatar, the camera, the
/// drop sound, "userPlace" and the station's own trigger volume around it.
StoneGameController& AddStoneStation(engine::world& w, engine::vec3 place, float yaw);
EnvelopeFlipGameController& AddEnvelopeSlider(engine::world& w, engine::vec3 place, float yaw);

/// Station 3 in its room: the blue envelope to tap (collider, animator, `EnvelopeBlueForClicker`)
/// and the label "ClickText" with the taps still needed.
EnvelopeGameController& AddClickerStation(engine::world& w, engine::vec3 room);

/// Station 4 in its room: "orderNumbersWrapper", a row of the buttons 1 to 5, and the two
/// progress marks "LevelStatus1" and "LevelStatus2" with their "redCircle".
OrderNumberGameController& AddNumbersStation(engine::world& w, engine::vec3 room);

/// The timer ("minutes" and "seconds") at the top of the screen and below it the next step of
/// the circuit, read from the level's open trigger.
void AddCircuitHud(engine::world& w, CycleTestLevelController& level);

}  // namespace content
