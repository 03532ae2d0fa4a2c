// Property curves driving setters on any target.

#include <gtest/gtest.h>

#include "platform/anim/property_animation.h"
#include "tests/platform/anim/anim_fixture.h"

namespace anim_test {
namespace {

// Feeds a linear curve from 0 to 100 over one second into a component's setter and compares width,
// clock and events after fixed numbers of frames. The panel keeps the last width and counts the
// writes; its starting -1 lies outside the curve, so it can't pass for an animated value. Four
// default frames reach 50, which makes one frame 0.125 s.
struct panel : engine::component {
    float width = -1;
    int writes = 0;
    void set_width(float w) {
        width = w;
        ++writes;
    }
};

struct fixture {
    // Declaration order matters: the object comes from the world and both components from the
    // object, so each initializer relies on members above it.
    engine::world w;
    engine::object& o = w.create_object("Panel");
    panel& target = o.add_component<panel>();
    engine::property_animation& anim = o.add_component<engine::property_animation>();
    fixture() {
        // Width 0 -> 100 over 1 s.
        anim.add_track(engine::float_curve({{0, 0}, {1, 100}}, engine::interpolation::linear), target,
                       &panel::set_width);
    }
    void frames(int n, float step = dt) {
        for (int i = 0; i < n; ++i) w.step(step);
    }
};

TEST(PropertyAnimation, PlaysOnceAndStopsAtTheEnd) {
    fixture f;
    f.frames(4);
    EXPECT_FLOAT_EQ(f.target.width, 50);
    // By now 1.75 s have been stepped, yet width and clock must both rest at the one-second end.
    f.frames(10);
    EXPECT_FLOAT_EQ(f.target.width, 100);
    EXPECT_TRUE(f.anim.finished());
    EXPECT_FLOAT_EQ(f.anim.playback_time(), 1);
}

TEST(PropertyAnimation, SpeedZeroHoldsAndRestartGoesBackToTimeZeroAtOnce) {
    fixture f;
    f.frames(2);  // 25
    f.anim.speed = 0;
    f.frames(5);
    EXPECT_FLOAT_EQ(f.target.width, 25);
    EXPECT_FLOAT_EQ(f.anim.playback_time(), 0.25f);

    f.anim.restart();
    // Read without a step in between, so restart itself has to write the value at time zero.
    EXPECT_FLOAT_EQ(f.target.width, 0);
    f.frames(3);
    EXPECT_FLOAT_EQ(f.target.width, 0);  // still held at speed 0
    f.anim.speed = 1;
    f.frames(1);
    EXPECT_FLOAT_EQ(f.target.width, 12.5f);
}

TEST(PropertyAnimation, LoopsWithEventsOncePerPassInUnscaledTime) {
    fixture f;
    f.anim.loop = true;
    f.anim.update_mode = engine::animation_update_mode::unscaled_time;
    f.anim.add_event(0.5f, "Half");
    auto& table = f.o.add_component<engine::animation_events>();
    int halves = 0;
    table.register_event("Half", [&](const engine::animation_event&) { ++halves; });
    f.w.time().set_time_scale(0);
    f.frames(10);  // 1.25 s of real time
    EXPECT_FLOAT_EQ(f.target.width, 25);
    EXPECT_EQ(halves, 1);
    // Going from 1.25 s to 2.25 s crosses 1.5 s, the middle of the second pass, once.
    f.frames(4, 0.25f);  // 2.25 s
    EXPECT_EQ(halves, 2);
}

TEST(PropertyAnimation, TrackStopsWithItsTarget) {
    fixture f;
    f.frames(1);
    const int writes = f.target.writes;
    ASSERT_GT(writes, 0);
    f.w.destroy(f.target);
    f.frames(3);  // the sanitizers would catch a write to the destroyed panel
    EXPECT_EQ(f.o.get_component<panel>(), nullptr);
}

}  // namespace
}  // namespace anim_test
