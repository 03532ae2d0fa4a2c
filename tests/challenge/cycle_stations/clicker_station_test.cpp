/*
 * Counts the clicker station down from 40 to its closing, calling the envelope's press handler
 * directly. SetUp builds the station, opens it and only then looks up the envelope. The test
 * presses 39 times with a frame after each, then splits the last press from its frame to show
 * which of the two closes the station.
 */
#include <gtest/gtest.h>

#include "challenge/cycle_tests/stations/EnvelopeBlueForClicker.h"
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "shell/DemoMenu.h"
#include "tests/challenge/cycle_stations/station_fixture.h"

namespace station_test {
namespace {

class ClickerStationTest : public StationTest {
protected:
    void SetUp() override {
        Build([&](engine::world& s) { station = &AddClicker(s); });
        Open(*station);
        envelope = station->object().find_child("Envelope")->get_component<EnvelopeBlueForClicker>();
    }
    std::string Label() const { return w->find("ClickText")->get_component<engine::ui::text>()->get(); }

    EnvelopeGameController* station = nullptr;
    EnvelopeBlueForClicker* envelope = nullptr;
};

TEST_F(ClickerStationTest, CountsFortyPressesDownAndClosesAtTheEndOfTheLastPressFrame) {
    EXPECT_EQ(Label(), "40");
    EXPECT_FALSE(Avatar().active_self());

    engine::animator& animator = *envelope->_animator.get();
    bool sawClick[3] = {false, false, false};
    for (int press = 1; press <= 39; ++press) {
        // Both triggers are cleared before each press, so what is set afterwards comes from that
        // press alone.
        animator.reset_trigger("click1");
        animator.reset_trigger("click2");
        envelope->on_pointer_down();
        const bool one = animator.trigger_set("click1"), two = animator.trigger_set("click2");
        // Exactly one of the two click animations may be triggered by a press.
        ASSERT_NE(one, two) << press;
        sawClick[one ? 1 : 2] = true;
        const float pitch = station->PressSound.get()->pitch();
        EXPECT_TRUE(pitch >= 0.8f && pitch <= 1.1f) << pitch;
        Step();
    }
    // The choice varies, so over 39 presses both animations must have turned up.
    EXPECT_TRUE(sawClick[1] && sawClick[2]);
    EXPECT_EQ(Label(), "1");
    EXPECT_TRUE(station->object().active_self());
    EXPECT_EQ(OpenTrigger(), 1);

    // The fortieth press brings the label to 0 but leaves the station open; the following frame
    // closes it.
    envelope->on_pointer_down();
    EXPECT_EQ(Label(), "0");
    EXPECT_TRUE(station->object().active_self());
    Step();
    EXPECT_FALSE(station->object().active_self());
    EXPECT_EQ(OpenTrigger(), 4);
    EXPECT_TRUE(Avatar().active_self());
    EXPECT_TRUE(LevelSuccess().is_playing());
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
}

}  // namespace
}  // namespace station_test
