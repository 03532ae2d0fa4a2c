/*
 * Checks the two stations in which a press stops a growing bar, and the time course that follows a
 * stop. Most tests build a station without the sweep and set the bar's width by hand, so the
 * outcome depends on an exact number; one runs the real sweep. A stop shows one of three result
 * objects or none, and about three seconds later the result goes away. Run lengths are chosen just
 * short of and just past such a moment, to pin down when a change happens.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"
#include "challenge/cycle_tests/stations/StoneGameController.h"
#include "platform/input/input_state.h"
#include "platform/physics/rigid_body.h"
#include "tests/challenge/cycle_stations/station_fixture.h"

namespace station_test {
namespace {

class SliderStationTest : public StationTest {
protected:
    // Station is deduced from the builder passed in, so the caller gets the concrete type back
    // while the station member keeps the shared base for the helpers. Each call builds a new
    // world, which ends the life of the station returned before.
    template <class Station>
    Station& Make(bool animated, Station& (*add)(engine::world&, bool)) {
        Station* made = nullptr;
        Build([&](engine::world& s) { made = &add(s, animated); });
        station = made;
        Open(*made);
        return *made;
    }
    StoneGameController& MakeStone(bool animated = false) { return Make(animated, &AddStoneStation); }
    EnvelopeFlipGameController& MakeEnvelope(bool animated = false) { return Make(animated, &AddEnvelopeSlider); }

    // Meant for a station without the sweep: Click runs a frame, and a running sweep could write
    // another width in it.
    void StopAt(float width) {
        station->bar.get()->set_size_along(0, width);
        Click();
    }
    static bool Shown(const engine::handle<engine::object>& o) { return o.get()->active_self(); }
    bool OnPlace() const { return glm::distance(Avatar().transform().position(), kUserPlace) < 1e-4f; }
    bool Frozen() const { return AvatarBody().is_kinematic; }
    bool AvatarTrigger(const char* name) const {
        return station->PlayerAnimator.get()->trigger_set(name);
    }

    SliderStation* station = nullptr;
};

// The window is open at both ends: 320.5 and 399.9 pass, while exactly 320 and exactly 400 stop
// the bar without showing a result. Widths below 320 show the low miss, widths above 400 the high
// one.
TEST_F(SliderStationTest, AStopInsideTheWindowPassesAndOtherStopsShowTheirMiss) {
    enum class shows { down, pass, up, nothing };
    struct Case {
        float width;
        shows result;
    };
    const Case cases[] = {{200, shows::down},  {319.9f, shows::down}, {320, shows::nothing}, {320.5f, shows::pass},
                          {399.9f, shows::pass}, {400, shows::nothing}, {400.5f, shows::up}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        StoneGameController& stone = MakeStone();
        StopAt(c.width);
        EXPECT_FALSE(stone.sliderActive);
        EXPECT_EQ(Shown(stone.FailDownDropAnim), c.result == shows::down);
        EXPECT_EQ(Shown(stone.SuccessDropAnim), c.result == shows::pass);
        EXPECT_EQ(Shown(stone.FailUpDropAnim), c.result == shows::up);
        // Trigger 1 is open from the level's start, so a stop that does not pass has to leave it
        // as it was.
        EXPECT_EQ(OpenTrigger(), c.result == shows::pass ? 3 : 1);

        // The result stands for 3 s; 0.1 s more makes sure that the frame which clears it has run.
        Run(3.1f);
        EXPECT_FALSE(Shown(stone.FailDownDropAnim) || Shown(stone.SuccessDropAnim) || Shown(stone.FailUpDropAnim));
        EXPECT_TRUE(stone.sliderActive);  // the stone bar restarts after every stop, a pass included
        EXPECT_EQ(stone.object().active_self(), c.result != shows::pass);
    }
}

// The first stop at 250 is a miss. The press at 350 comes 1 s later, while the bar stands, and
// must not turn the miss into a pass even though 350 lies in the window. After 1 + 2.1 = 3.1 s the
// bar runs again and the same width passes.
TEST_F(SliderStationTest, PressesWhileTheBarStandsAreIgnored) {
    StoneGameController& stone = MakeStone();
    StopAt(250);
    Run(1);
    StopAt(350);
    EXPECT_TRUE(Shown(stone.FailDownDropAnim));
    EXPECT_FALSE(Shown(stone.SuccessDropAnim));
    EXPECT_EQ(OpenTrigger(), 1);

    Run(2.1f);  // the bar runs again: a press counts
    StopAt(350);
    EXPECT_TRUE(Shown(stone.SuccessDropAnim));
}

// The station puts the avatar on its place more than once after opening, and lastPlacing is the
// time of the last one. For the stone station the avatar is moved away at 1.8 s, must be back by
// 2.1 s, is moved away again and must still be away at 3.1 s.
TEST_F(SliderStationTest, OpeningFreezesTheAvatarOnItsPlaceAndKeepsItThere) {
    struct Case {
        bool envelope;
        const char* pose;
        float lastPlacing;
    };
    for (const Case c : {Case{false, "idleStone", 2.0f}, Case{true, "idleEnvelope", 1.0f}}) {
        SCOPED_TRACE(c.pose);
        if (c.envelope)
            MakeEnvelope();
        else
            MakeStone();
        EXPECT_TRUE(OnPlace());
        EXPECT_TRUE(Frozen());
        EXPECT_TRUE(AvatarTrigger(c.pose));
        EXPECT_TRUE(station->sliderActive);
        EXPECT_TRUE(station->stationCamera.get()->active_self());

        const engine::vec3 away{-3, 0, -3};
        Run(c.lastPlacing - 0.2f);
        Avatar().transform().set_position(away);
        Run(0.3f);
        EXPECT_TRUE(OnPlace());
        Avatar().transform().set_position(away);
        Run(1);
        EXPECT_FALSE(OnPlace());
    }
}

// The trigger, the sound and the idle pose come in the frame of the press; the avatar stays frozen
// until 3 s later. The runs of 2.9 s and 0.2 s lie on either side of that moment.
TEST_F(SliderStationTest, StonePassOpensTriggerThreeAtOnceAndReleasesTheAvatarLater) {
    StoneGameController& stone = MakeStone();
    EXPECT_TRUE(Shown(stone.Stone1) && Shown(stone.Stone2));
    StopAt(350);
    EXPECT_EQ(OpenTrigger(), 3);
    EXPECT_TRUE(LevelSuccess().is_playing());
    EXPECT_TRUE(AvatarTrigger("idle"));

    Run(2.9f);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(stone.object().active_self());
    Run(0.2f);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(OnPlace());
    EXPECT_FALSE(stone.object().active_self());
    EXPECT_FALSE(stone.stationCamera.get()->active_self());
    EXPECT_FALSE(Shown(stone.Stone1) || Shown(stone.Stone2));
    EXPECT_EQ(OpenTrigger(), 3);
}

// Unlike the stone station, this one holds back both the trigger and the level's sound until the
// avatar is released, so they are checked once before and once after the 3 s mark.
TEST_F(SliderStationTest, EnvelopePassOpensTheFinishOnlyWhenItReleasesTheAvatar) {
    EnvelopeFlipGameController& envelope = MakeEnvelope();
    EXPECT_TRUE(Shown(envelope.Envelopes1) && Shown(envelope.Envelopes2));
    // The clips last 5 s, so the sound is silenced first; one still running from earlier would
    // spoil the check that the stop itself plays nothing.
    LevelSuccess().stop();
    station->bar.get()->set_size_along(0, 350);
    engine::input_state& in = engine::input_state::of(*w);  // a tap stops the bar as a click does
    in.touch_down(0, engine::vec2{600, 300});
    Step();
    in.touch_up(0, engine::vec2{600, 300});
    EXPECT_TRUE(Shown(envelope.SuccessDropAnim));
    EXPECT_EQ(OpenTrigger(), 1);
    EXPECT_FALSE(LevelSuccess().is_playing());

    Run(2.9f);
    EXPECT_EQ(OpenTrigger(), 1);
    EXPECT_TRUE(Frozen());
    Run(0.2f);
    EXPECT_EQ(OpenTrigger(), 99);
    EXPECT_TRUE(LevelSuccess().is_playing());
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(AvatarTrigger("idle"));
    EXPECT_FALSE(envelope.object().active_self());
    EXPECT_FALSE(Shown(envelope.Envelopes1) || Shown(envelope.Envelopes2));
    EXPECT_FALSE(envelope.sliderActive);  // not restarted after a pass
}

TEST_F(SliderStationTest, TheSweepStandsAtAStopAndStartsOverThreeSecondsLater) {
    StoneGameController& stone = MakeStone(true);
    Run(0.5f);
    // At 100 units a second from 200, half a second brings the bar to about 250, well below the
    // window, so this stop must be a low miss.
    const float stopped = stone.bar.get()->size().x;
    ASSERT_LT(stopped, 320);
    Click();
    EXPECT_TRUE(Shown(stone.FailDownDropAnim));
    Run(1);
    // One frame of 1/30 s moves the bar about 3.3 units, which the tolerance of 4 covers.
    EXPECT_NEAR(stone.bar.get()->size().x, stopped, 4);  // at most the frame of the press

    Run(2.1f);
    EXPECT_TRUE(stone.sliderActive);
    // The sweep has to begin again, not go on from where it stood: 3.1 s after the press it has
    // played only about 0.1 s.
    EXPECT_LT(stone.StoneGameSliderAniamtor.get()->playback_time(), 0.2f);
    // Width 340 is reached 1.4 s after the start of the sweep, so 2 s are enough, and the frame of
    // the click still lies well under 400.
    ASSERT_TRUE(RunUntil([&] { return stone.bar.get()->size().x > 340; }, 2));
    Click();
    EXPECT_TRUE(Shown(stone.SuccessDropAnim));
    EXPECT_EQ(OpenTrigger(), 3);
}

}  // namespace
}  // namespace station_test
