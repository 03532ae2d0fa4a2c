// The floating joystick: where it appears, its axes and dead zone, which finger it follows,
// release, reset and the mouse standing in for a finger.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/input/input_state.h"
#include "platform/kit/floating_joystick.h"

namespace kit_test {
namespace {

using namespace engine;

// Initialisation order matters: the reference members are set in the order they are declared, and
// make() uses both w and in, so stick has to stay last. Tests feed events to in, let the world's
// step hand them to the stick, and only then read the stick back.
struct joystick_fixture : ::testing::Test {
    world w;
    input_state& in = input_state::of(w);
    floating_joystick& stick = make();

    floating_joystick& make() {
        in.set_screen_size({1000, 500});  // the stick's area: x in [0, 500]
        auto& j = w.create_object("MoverJoystick").add_component<floating_joystick>();
        // With no dead zone an axis is simply the finger's offset over the handle range, so 50 of
        // 100 pixels reads 0.5.
        j.dead_zone = 0;
        return j;
    }
    /// One frame: a new input frame, the events, then the world's step.
    void frame(const std::function<void()>& events = {}) {
        // The input frame has to open before the events, so that they belong to the frame the
        // following step processes.
        in.begin_frame();
        // Calling an empty std::function throws, so a frame without events has to skip the call.
        if (events) events();
        w.step(1.0f / 30);
    }
};

TEST_F(joystick_fixture, appears_where_a_touch_lands_inside_its_area) {
    EXPECT_FALSE(stick.is_pressed());
    EXPECT_EQ(stick.background_position(), vec2(250, 250)) << "idle: the centre of the area";
    frame([&] { in.touch_down(4, {200, 120}); });
    EXPECT_TRUE(stick.is_pressed());
    EXPECT_EQ(stick.finger_id(), 4);
    EXPECT_EQ(stick.background_position(), vec2(200, 120));
    // The landing point becomes the stick's origin, so handle and background coincide and the
    // direction is zero until the finger moves.
    EXPECT_EQ(stick.handle_position(), vec2(200, 120));
    EXPECT_EQ(stick.direction(), vec2(0));
}

// The offset is in pixels from the landing point. The handle offset is listed apart from the axes
// because the dead zone changes only the axes, while the range limits both.
struct axes_case {
    vec2 offset;
    float dead_zone;
    vec2 axes;
    vec2 handle_offset;
};

class joystick_axes : public joystick_fixture, public ::testing::WithParamInterface<axes_case> {};

TEST_P(joystick_axes, measure_the_finger_offset_against_the_handle_range) {
    const axes_case& c = GetParam();
    stick.dead_zone = c.dead_zone;
    // The touch needs a frame of its own before the move, since the offset is measured from where
    // the finger landed.
    frame([&] { in.touch_down(0, {250, 250}); });
    frame([&] { in.touch_move(0, vec2(250, 250) + c.offset); });
    EXPECT_NEAR(stick.horizontal(), c.axes.x, 1e-5);
    EXPECT_NEAR(stick.vertical(), c.axes.y, 1e-5);
    // Near 300 adjacent floats are about 3e-5 apart, so positions need a wider tolerance than the
    // axes.
    EXPECT_NEAR(stick.handle_position().x - 250, c.handle_offset.x, 1e-3);
    EXPECT_NEAR(stick.handle_position().y - 250, c.handle_offset.y, 1e-3);
}

// An offset of (300, 400) is 500 long and is scaled to the range of 100, giving (60, 80). With a
// dead zone of 0.2, an offset of 60 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, while 15 gives 0.15,
// which is below the zone and reads 0.
INSTANTIATE_TEST_SUITE_P(
    kit, joystick_axes,
    ::testing::Values(axes_case{{50, 0}, 0, {0.5f, 0}, {50, 0}},          // half way right
                      axes_case{{0, -100}, 0, {0, -1}, {0, -100}},        // full down
                      axes_case{{60, 80}, 0, {0.6f, 0.8f}, {60, 80}},     // diagonal, length 1
                      axes_case{{300, 400}, 0, {0.6f, 0.8f}, {60, 80}},   // beyond range: cut to 1
                      axes_case{{15, 0}, 0.2f, {0, 0}, {15, 0}},          // inside the dead zone
                      axes_case{{60, 0}, 0.2f, {0.5f, 0}, {60, 0}},       // rises from 0 past it
                      axes_case{{0, 100}, 0.2f, {0, 1}, {0, 100}}));      // still reaches 1

TEST_F(joystick_fixture, follows_its_own_finger_only_until_it_lifts) {
    frame([&] { in.touch_down(7, {700, 100}); });  // right half: not the stick's
    EXPECT_FALSE(stick.is_pressed());
    frame([&] { in.touch_move(7, {300, 100}); });  // moving into the area does not take it
    EXPECT_FALSE(stick.is_pressed());

    frame([&] { in.touch_down(2, {100, 100}); });
    frame([&] {
        in.touch_down(3, {120, 120});  // a second finger inside the area is ignored
        in.touch_move(2, {150, 100});
    });
    EXPECT_EQ(stick.finger_id(), 2);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    // This would give a vertical value if the stick listened to finger 3.
    frame([&] { in.touch_move(3, {120, 20}); });
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f) << "held still, the other finger moving";
    EXPECT_FLOAT_EQ(stick.vertical(), 0);

    // Finger 3 is still down inside the area here, yet it does not inherit the stick.
    frame([&] { in.touch_up(2, {150, 100}); });
    EXPECT_FALSE(stick.is_pressed());
    EXPECT_EQ(stick.direction(), vec2(0));
    frame([&] { in.touch_down(5, {50, 400}); });
    EXPECT_EQ(stick.finger_id(), 5) << "free again for a new touch";
    EXPECT_EQ(stick.background_position(), vec2(50, 400));
}

TEST_F(joystick_fixture, reset_returns_to_rest_until_a_new_touch) {
    frame([&] { in.touch_down(1, {100, 100}); });
    frame([&] { in.touch_move(1, {100, 200}); });
    ASSERT_FLOAT_EQ(stick.vertical(), 1);
    // The checks come straight after the call with no frame between, so the reset has to take
    // effect at once.
    stick.reset_input();
    EXPECT_FALSE(stick.is_pressed());
    EXPECT_EQ(stick.direction(), vec2(0));
    frame([&] { in.touch_move(1, {100, 150}); });
    EXPECT_EQ(stick.direction(), vec2(0)) << "the finger still down does not take it again";
    frame([&] { in.touch_down(6, {300, 300}); });
    EXPECT_EQ(stick.finger_id(), 6);
}

TEST_F(joystick_fixture, switching_it_off_releases_the_stick) {
    frame([&] { in.touch_down(1, {100, 100}); });
    frame([&] { in.touch_move(1, {150, 100}); });
    // No frame runs before the checks, so the stick has to read as released as soon as the object
    // is inactive.
    stick.object().set_active(false);
    EXPECT_EQ(stick.direction(), vec2(0));
    EXPECT_FALSE(stick.is_pressed());
}

TEST_F(joystick_fixture, the_mouse_acts_as_a_finger_unless_switched_off) {
    frame([&] {
        in.set_mouse_position({100, 100});
        in.mouse_button_down(0);
    });
    EXPECT_EQ(stick.finger_id(), floating_joystick::mouse_finger);
    frame([&] { in.set_mouse_position({100, 40}); });
    // The mouse moved from y = 100 to y = 40, so -60 / 100 gives -0.6.
    EXPECT_FLOAT_EQ(stick.vertical(), -0.6f);
    frame([&] { in.mouse_button_up(0); });
    EXPECT_FALSE(stick.is_pressed());

    stick.use_mouse = false;
    // The pointer is still at (100, 40), inside the area, so only the switch can keep this press
    // from taking the stick.
    frame([&] { in.mouse_button_down(0); });
    EXPECT_FALSE(stick.is_pressed());
}

TEST_F(joystick_fixture, bad_settings_are_logged_and_replaced) {
    log_capture log;
    // The minimum x lies right of the maximum, which leaves an area no touch could hit.
    stick.area_min = {0.6f, 0};
    stick.area_max = {0.2f, 1};
    stick.handle_range = std::nanf("");
    frame([&] { in.touch_down(1, {100, 100}); });
    frame([&] { in.touch_move(1, {150, 100}); });
    EXPECT_TRUE(stick.is_pressed()) << "the left half of the screen stands in";
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f) << "a range of 100 stands in";
    // Two settings are bad and two frames have run, so a message repeated every frame would raise
    // the count above 2.
    EXPECT_EQ(log.count("floating_joystick on 'MoverJoystick'"), 2) << "each once";
}

}  // namespace
}  // namespace kit_test
