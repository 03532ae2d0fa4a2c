/*
 * Walking into the volume hands control to a station object, which is switched on here and later
 * opens the next trigger through the level controller. References are gathered once at the start,
 * and entering uses them to quiet the stick, play the sound and act on `LevelNumber`. The finish
 * has no station: it sets the flag on the level and moves the contestant's body. The trigger's own
 * object goes off last, after whatever it opened.
 */
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"
#include "challenge/cycle_tests/stations/OrderNumberGameController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/StoneGameController.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/FloatingJoystickPlayer.h"
#include "player/PlayerBasic.h"
#include "shell/DemoMenu.h"

namespace {
constexpr std::int32_t kFinish = 99;

/// The object of the first `Station` component in the scene, inactive included; `fallback`
/// when there is none.
template <class Station>
engine::handle<engine::object> StationObject(const engine::world& w, engine::handle<engine::object> fallback) {
    // Inactive objects must be searched too, because a station may still be switched off when the
    // triggers start.
    if (const Station* station = w.find_component<Station>(true)) return &station->object();
    return fallback;
}
}  // namespace

void CyclesTestLevelTrigger::start() {
    MemoryStation = StationObject<PurpleGameButtonsController>(world(), MemoryStation);
    StoneStation = StationObject<StoneGameController>(world(), StoneStation);
    ClickerStation = StationObject<EnvelopeGameController>(world(), ClickerStation);
    NumbersStation = StationObject<OrderNumberGameController>(world(), NumbersStation);
    EnvelopeStation = StationObject<EnvelopeFlipGameController>(world(), EnvelopeStation);
    userPlaceEndGames = world().find("userPlaceEndGames");
    // The leading :: names the class; inside this class the plain name means the field.
    if (engine::object* level = world().find("CycleTestLevelController"))
        CycleTestLevelController = level->get_component<::CycleTestLevelController>();
    CircleBorder = world().find("Circle.003");
    _demoMenu = world().find_component<DemoMenu>();
    if (auto* marker = world().find_component<FloatingJoystickPlayer>(true))
        MoverJoystick = marker->object().get_component<engine::floating_joystick>();
}

void CyclesTestLevelTrigger::on_trigger_enter(engine::collider& other) {
    // Tested before anything else, so a bot or prop passing through leaves the trigger armed.
    if (!other.object().compare_tag("Player")) return;
    // Clears a direction still held on entry, so it does not carry over into the station.
    if (engine::floating_joystick* stick = MoverJoystick.get()) stick->reset_input();
    if (::CycleTestLevelController* level = CycleTestLevelController.get())
        if (engine::audio_source* sound = level->triggerEnterSound.get()) sound->play();

    switch (LevelNumber) {
        case 1: OpenStation(MemoryStation.get(), true); break;
        case 2: OpenStation(StoneStation.get(), false); break;
        case 3: OpenStation(ClickerStation.get(), true); break;
        case 4: OpenStation(NumbersStation.get(), true); break;
        case 5: OpenStation(EnvelopeStation.get(), false); break;
        case kFinish: FinishCircuit(); break;
        default: break;
    }
    engine::logf("CyclesTestLevelTrigger: the player entered trigger ", LevelNumber);
    // Ends this trigger's turn; `setTriggerTest` on the level controller is what opens a trigger
    // by number.
    object().set_active(false);
}

// Stations opened with `forceCursor` have to give the cursor back themselves when they close, as
// the clicker does with `DisableForceShowCursor`.
void CyclesTestLevelTrigger::OpenStation(engine::object* station, bool forceCursor) {
    if (station) station->set_active(true);
    if (!forceCursor) return;
    if (DemoMenu* menu = _demoMenu.get()) menu->ForceShowCursor();
}

void CyclesTestLevelTrigger::FinishCircuit() {
    // Set before the move and independent of it, so the finish counts even when the place or the
    // contestant is not found.
    if (::CycleTestLevelController* level = CycleTestLevelController.get()) level->PlayerCompletedLevel = true;
    const engine::object* place = userPlaceEndGames.get();
    auto* contestant = world().find_component<PlayerBasic>(true);
    if (place && contestant) {
        engine::object& o = contestant->object();
        engine::rigid_body* body = o.get_component<engine::rigid_body>();
        // The body may sit on a child of the contestant. Its transform is the one moved, not that
        // of the object holding `PlayerBasic`, and without a body nobody is moved.
        if (!body) body = o.get_component_in_children<engine::rigid_body>();
        if (body) body->transform().set_position_and_rotation(place->transform().position(), place->transform().rotation());
    }
    if (engine::object* border = CircleBorder.get()) border->set_active(false);
}
