#pragma once
// A station trigger of the cycle-test circuit: the volume on the way to a station. The first
// collider tagged "Player" to enter resets the on-screen stick, plays the level's
// `triggerEnterSound`, opens the station `LevelNumber` names (1 memory buttons, 2 stone, 3
// clicker, 4 ordered numbers, 5 envelope slider; 1, 3 and 4 also force the cursor visible) and
// switches the trigger's own object off, so it fires once. Number 99 is the finish: the level
// notes it, the contestant is placed on "userPlaceEndGames" and "Circle.003" is hidden.
// Other numbers open nothing but still switch the trigger off; other colliders are ignored.
//
// The station objects are those of the first station component of each kind in the scene
// (inactive included); where no such component is found the object set in the scene stays.
// Missing objects, sound, menu or stick skip the steps that use them.

#include <cstdint>

#include "platform/core/world.h"
#include "platform/kit/floating_joystick.h"
#include "platform/physics/contact_listener.h"

class CycleTestLevelController;
class DemoMenu;

class CyclesTestLevelTrigger : public engine::component, public engine::contact_listener {
public:
    /// 1 to 5 for the stations, 99 for the finish. Set in the scene.
    std::int32_t LevelNumber = 0;
    /// The objects of stations 1 to 5.
    engine::handle<engine::object> MemoryStation;
    engine::handle<engine::object> StoneStation;
    engine::handle<engine::object> ClickerStation;
    engine::handle<engine::object> NumbersStation;
    engine::handle<engine::object> EnvelopeStation;
    /// The place behind the finish, "userPlaceEndGames".
    engine::handle<engine::object> userPlaceEndGames;
    /// The controller on the object "CycleTestLevelController".
    engine::handle<::CycleTestLevelController> CycleTestLevelController;
    /// "Circle.003", hidden when the contestant finishes.
    engine::handle<engine::object> CircleBorder;
    /// The first active menu.
    engine::handle<DemoMenu> _demoMenu;
    /// The stick on the object of the first `FloatingJoystickPlayer` (inactive included).
    engine::handle<engine::floating_joystick> MoverJoystick;

    void start() override;
    void on_trigger_enter(engine::collider& other) override;

private:
    void OpenStation(engine::object* station, bool forceCursor);
    void FinishCircuit();
};
