/*
 * Plays the memory station, in which a sequence is flashed on the display panel and must be
 * repeated on the player's panel. Presses call the button handlers directly, while the flashes
 * need simulated time, so tests wait for the station to unlock before they answer. Some tests
 * replace or copy the generated sequence, because its numbers are random. Button, Flashing and Lit
 * read the result from the scene's materials.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenge/cycle_tests/stations/PurpleGameButtonsController.h"
#include "challenge/cycle_tests/stations/PurpleGameButtonsPlayer.h"
#include "platform/render/mesh_renderer.h"
#include "shell/DemoMenu.h"
#include "tests/challenge/cycle_stations/station_fixture.h"

namespace station_test {
namespace {

class MemoryStationTest : public StationTest {
protected:
    void Make(int lamps = 3) {
        Build([&](engine::world& s) { station = &AddMemoryStation(s, lamps); });
        Open(*station);
    }
    PurpleGameButtonsPlayer& Button(bool forPlayer, int n) const {
        auto* panel = station->object().find_child(forPlayer ? "PlayerPanel" : "ShowPanel");
        return *panel->find_child((forPlayer ? "Press" : "Show") + std::to_string(n))
                    ->get_component<PurpleGameButtonsPlayer>();
    }
    void Press(int n) { Button(true, n).on_pointer_down(); }
    // A flash is a swap of material, so comparing the shared material tells whether one is on.
    bool Flashing(const PurpleGameButtonsPlayer& b) const {
        return b.object().get_component<engine::mesh_renderer>()->shared_material() == station->ClickedMaterial;
    }
    // The lamp's light is its second material slot; the first is not looked at.
    bool Lit(const engine::handle<engine::mesh_renderer>& lamp) const {
        return lamp.get()->shared_materials()[1] == station->LampActiveMaterial;
    }
    // Gives false if the station is still locked after 4 s. A three-flash sequence takes less than
    // 3.5 s, so callers assert the result.
    bool WaitUnlocked() {
        return RunUntil([&] { return !station->GenerateCombinantionActive; }, 4);
    }
    void RepeatSequence() {
        // A copy, because the last right press starts the next sequence, which may change the
        // station's own list during the loop.
        const std::vector<std::int32_t> sequence = station->NumbersCombinations;
        for (std::int32_t n : sequence) Press(n);
    }

    PurpleGameButtonsController* station = nullptr;
};

TEST_F(MemoryStationTest, ShowsASequenceAndRefusesPressesUntilItsLastFlash) {
    Make();
    EXPECT_FALSE(Avatar().active_self());
    EXPECT_TRUE(station->GenerateCombinantionActive);

    Run(1.1f);  // the lead-in flash of the whole display panel
    for (int n = 0; n < 9; ++n) EXPECT_TRUE(Flashing(Button(false, n))) << n;
    Run(0.3f);
    EXPECT_FALSE(Flashing(Button(false, 0)));

    Run(1.9f);  // 3.3 s: two of the three flashes shown, still locked
    ASSERT_EQ(station->NumbersCombinations.size(), 2u);
    EXPECT_TRUE(station->GenerateCombinantionActive);
    // Silenced first, so a playing sound below could only come from the refused press.
    Sound(station->PressSound).stop();
    Press(station->NumbersCombinations[0]);
    // A press during the lock still flashes its button, but it is neither recorded nor heard.
    EXPECT_TRUE(Flashing(Button(true, station->NumbersCombinations[0])));
    EXPECT_TRUE(station->NumbersCombinationsFromPlayer.empty());
    EXPECT_FALSE(Sound(station->PressSound).is_playing());

    // The third number is added and the lock opens within the next 0.2 s, by about 3.5 s in all.
    ASSERT_TRUE(RunUntil([&] { return !station->GenerateCombinantionActive; }, 0.2f));
    ASSERT_EQ(station->NumbersCombinations.size(), 3u);
    for (std::int32_t n : station->NumbersCombinations) EXPECT_TRUE(n >= 0 && n <= 8) << n;
}

TEST_F(MemoryStationTest, ChecksEachPressAgainstItsPlaceInTheSequence) {
    Make();
    ASSERT_TRUE(WaitUnlocked());
    // Set by hand after the unlock. The repeated 3 and the later 4 tell a check by place from one
    // that only asks whether the number occurs: 4 is in the list but wrong as the second press.
    station->NumbersCombinations = {3, 3, 4};

    Press(3);
    EXPECT_EQ(station->NumbersCombinationsFromPlayer, (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(Sound(station->PressSound).is_playing());
    EXPECT_FALSE(Sound(station->FailSound).is_playing());

    Press(4);  // the second place holds 3: refused, the first press stays
    EXPECT_TRUE(Sound(station->FailSound).is_playing());
    EXPECT_EQ(station->NumbersCombinationsFromPlayer, (std::vector<std::int32_t>{3}));

    // Goes on from the second place: with the first 3 kept, 3 and 4 complete the sequence without
    // starting over.
    Press(3);
    Press(4);
    EXPECT_EQ(station->completedLevelsCount, 1);
    EXPECT_TRUE(Sound(station->SuccessSound).is_playing());
    EXPECT_TRUE(Lit(station->ExampleLamps[0]) && Lit(station->PlayerLamps[0]));
    EXPECT_FALSE(Lit(station->ExampleLamps[1]) || Lit(station->PlayerLamps[1]));
    EXPECT_TRUE(station->GenerateCombinantionActive);  // the next sequence is on its way
    EXPECT_TRUE(station->object().active_self());
}

TEST_F(MemoryStationTest, ADisplayButtonTakesNoPress) {
    Make();
    ASSERT_TRUE(WaitUnlocked());
    // The station unlocks while the last flash is still on; without this wait the display button
    // could look pressed.
    Run(0.4f);  // past the last flash
    Sound(station->PressSound).stop();
    PurpleGameButtonsPlayer& shown = Button(false, station->NumbersCombinations[0]);
    shown.on_pointer_down();
    EXPECT_FALSE(Flashing(shown));
    EXPECT_TRUE(station->NumbersCombinationsFromPlayer.empty());
    EXPECT_FALSE(Sound(station->PressSound).is_playing());
}

// Three lamps ask for three sequences. The trigger stays at 1 before each answer and becomes 2
// only after the third, when the station closes.
TEST_F(MemoryStationTest, PassesAfterOneSequencePerLampAndShowsNoMore) {
    Make(3);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(WaitUnlocked()) << round;
        EXPECT_EQ(OpenTrigger(), 1);
        RepeatSequence();
        EXPECT_EQ(station->completedLevelsCount, round);
    }
    EXPECT_FALSE(station->object().active_self());
    EXPECT_EQ(OpenTrigger(), 2);
    EXPECT_TRUE(Avatar().active_self());
    EXPECT_TRUE(LevelSuccess().is_playing());
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
    for (const auto& lamp : station->ExampleLamps) EXPECT_TRUE(Lit(lamp));

    // Four seconds would be enough to show a whole new sequence, so an unchanged list and dark
    // buttons prove that none was started.
    const std::vector<std::int32_t> last = station->NumbersCombinations;
    Run(4);
    EXPECT_EQ(station->NumbersCombinations, last);
    for (int n = 0; n < 9; ++n) EXPECT_FALSE(Flashing(Button(false, n))) << n;
}

}  // namespace
}  // namespace station_test
