// The ad countdown screen: it stops time while shown and ends with a paced interstitial.

#include "ads/AnimationFullScreenAdScreen.h"
#include "platform/anim/property_animation.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

class CountdownTest : public AdsTest {
protected:
    // Puts the countdown on a hidden object, with its end event at 3 s. The final second of
    // running is longer than the 0.5 s load delay, so an interstitial can be ready before a test
    // shows the screen.
    void BuildScreen(bool withHub = true) {
        Build([&](engine::world& s) {
            engine::object& o = s.create_object("AdScreen");
            auto& countdown = o.add_component<engine::property_animation>();
            // The shown screen sets the time scale to 0; on game time the countdown would never
            // reach its event.
            countdown.update_mode = engine::animation_update_mode::unscaled_time;
            countdown.add_event(3, "ShowFullScreenAdTimer2");
            screen = &o.add_component<AnimationFullScreenAdScreen>();
            o.add_component<engine::animation_events>().register_event(
                "ShowFullScreenAdTimer2", *screen, [this](const engine::animation_event&) { screen->ShowFullScreenAdTimer2(); });
            o.set_active(false);
        });
        if (!withHub) w->find("Yandex")->destroy();
        Run(1);
    }
    engine::object& Screen() { return screen->object(); }
    AnimationFullScreenAdScreen* screen = nullptr;
};

TEST_F(CountdownTest, TheScreenStopsTimeAndEndsWithAPacedInterstitial) {
    BuildScreen();
    // One second past the hub's 45 s gate, so the request at the end is let through.
    yandex::ShortAdTime = Now() - 46;
    Screen().set_active(true);
    EXPECT_EQ(w->time().time_scale(), 0);
    const float stopped = Now();
    // 2.9 s is just short of the event at 3 s; the 0.2 s that follow carry the countdown past it.
    Run(2.9f);
    EXPECT_EQ(Now(), stopped);
    EXPECT_EQ(Calls("show 3 default"), 0);
    Run(0.2f);
    EXPECT_FALSE(Screen().active_self());
    EXPECT_EQ(w->time().time_scale(), 1);
    EXPECT_EQ(Calls("show 3 default"), 1);
    // The request was stamped while the clock still stood at the frozen time, before the resumed
    // game moved it on.
    EXPECT_EQ(yandex::ShortAdTime, stopped);
}

TEST_F(CountdownTest, AClosedGateOrNoHubStillResumesAndHidesWithoutAnAd) {
    for (bool withHub : {true, false}) {
        BuildScreen(withHub);
        // Only 10 of the 45 s have passed, so the gate is closed in the run that has a hub.
        yandex::ShortAdTime = Now() - 10;
        Screen().set_active(true);
        Run(3.2f);
        EXPECT_FALSE(Screen().active_self()) << withHub;
        EXPECT_EQ(w->time().time_scale(), 1) << withHub;
        EXPECT_EQ(Calls("show 3 default"), 0) << withHub;
    }
}

TEST_F(CountdownTest, SwitchedOffBeforeItsEndTheScreenLetsTimeRunAgain) {
    BuildScreen();
    Screen().set_active(true);
    Run(1);
    Screen().set_active(false);
    EXPECT_EQ(w->time().time_scale(), 1);
    Screen().set_active(true);
    Run(1);
    EXPECT_EQ(w->time().time_scale(), 0) << "shown again, the countdown starts over";
    // 1 + 2.2 s since the second showing passes the event at 3 s.
    Run(2.2f);
    EXPECT_FALSE(Screen().active_self());
}

}  // namespace
}  // namespace ads_test
