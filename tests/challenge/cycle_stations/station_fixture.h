#pragma once
// A seeded headless world with the frame the stations work in: the level controller on
// "CycleTestLevelController" (its six trigger objects "Trigger1".."Trigger5", "Trigger99", its
// success sound), the contestant "Player" (PlayerBasic, a body without gravity, the animator on
// "Model", "CameraRoot"), the menu on "DemoControls" with the cursor forced visible, and the place
// "userPlace" at (5, 0, 7). Each station is built switched off, as in the level; Open switches
// it on and runs the frame in which it starts. Sounds carry 5 s clips, so "playing" right
// after an action means that action played them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "tests/support/game_test.h"

class CycleTestLevelController;
class DemoMenu;
class EnvelopeFlipGameController;
class EnvelopeGameController;
class OrderNumberGameController;
class PurpleGameButtonsController;
class PurpleGameButtonsPlayer;
class StoneGameController;
namespace engine {
class rigid_body;
}

namespace station_test {

inline constexpr float kFrame = 1.0f / 30.0f;
inline const engine::vec3 kUserPlace{5, 0, 7};

/// Station builders, for use inside StationTest::Build.
/// The memory station: display buttons "Show0".."Show8", player's buttons "Press0".."Press8",
/// `lamps` lamps per side (two materials each), and its three sounds.
PurpleGameButtonsController& AddMemoryStation(engine::world& w, int lamps);
/// A slider station with a camera child (off), a drop sound, the bar in a canvas (width 200)
/// and the result and shown objects; with `animated`, the bar's width sweeps 200 -> 500 over
/// 3 s (100 units a second from 200), else nothing moves it.
StoneGameController& AddStoneStation(engine::world& w, bool animated);
EnvelopeFlipGameController& AddEnvelopeSlider(engine::world& w, bool animated);
/// The clicker with its label "ClickText" and the envelope "Envelope" (animator, collider).
EnvelopeGameController& AddClicker(engine::world& w);
/// The numbers station with "orderNumbersWrapper" holding buttons "Number1".."Number5"
/// (created in that order) and the marks "LevelStatus1", "LevelStatus2" with their "redCircle".
OrderNumberGameController& AddNumbers(engine::world& w);

class StationTest : public test_support::GameTest {
protected:
    /// A new world with the level frame and `station` built into one scene; no frame has run.
    engine::world& Build(const std::function<void(engine::world&)>& station, std::uint64_t seed = 1);
    /// Switches the station's object on and runs one frame (its start).
    void Open(engine::component& station);
    /// Mouse button 0 goes down for one frame, then up.
    void Click();

    /// The trigger that is open (1..5, 99), or 0 when none or more than one is.
    int OpenTrigger() const;
    engine::object& Avatar() const;
    engine::rigid_body& AvatarBody() const;
    engine::audio_source& LevelSuccess() const;
    static engine::audio_source& Sound(const engine::handle<engine::audio_source>& h);

    CycleTestLevelController* level = nullptr;
    DemoMenu* menu = nullptr;
};

}  // namespace station_test
