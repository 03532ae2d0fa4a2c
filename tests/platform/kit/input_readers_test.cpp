// Input readers: keyboard axes and jump key, the joystick reader, mouse look scaling and the
// input-action relay.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input/input_state.h"
#include "platform/kit/input_action_relay.h"
#include "platform/kit/joystick_character_input.h"
#include "platform/kit/keyboard_character_input.h"
#include "platform/kit/mouse_camera_input.h"

namespace kit_test {
namespace {

using namespace engine;

// One set of keys held together and what the reader should return for it. The axes are whole
// numbers, so they can be compared exactly.
struct keys_case {
    std::vector<key_code> held;
    float horizontal, vertical;
    bool jump;
};

class keyboard_keys : public ::testing::TestWithParam<keys_case> {};

TEST_P(keyboard_keys, give_axes_and_jump) {
    world w;
    auto& reader = w.create_object("Player").add_component<keyboard_character_input>();
    auto& in = input_state::of(w);
    for (key_code k : GetParam().held) in.key_down(k);
    // No world step runs between the key events and these reads: the reader answers from the key
    // state at the moment it is asked.
    EXPECT_EQ(reader.horizontal_movement_input(), GetParam().horizontal);
    EXPECT_EQ(reader.vertical_movement_input(), GetParam().vertical);
    EXPECT_EQ(reader.is_jump_key_pressed(), GetParam().jump);
}

// Opposite keys cancel to 0, and two keys for the same direction still give -1 rather than -2. A
// diagonal stays (1, 1) and is not shortened to length 1, so a caller that wants equal speed in
// all directions has to do that itself.
INSTANTIATE_TEST_SUITE_P(
    kit, keyboard_keys,
    ::testing::Values(keys_case{{}, 0, 0, false}, keys_case{{key_code::d}, 1, 0, false},
                      keys_case{{key_code::left_arrow}, -1, 0, false}, keys_case{{key_code::a, key_code::d}, 0, 0, false},
                      keys_case{{key_code::a, key_code::left_arrow}, -1, 0, false},
                      keys_case{{key_code::w, key_code::right_arrow}, 1, 1, false},
                      keys_case{{key_code::down_arrow, key_code::space}, 0, -1, true},
                      keys_case{{key_code::e, key_code::mouse0}, 0, 0, false}));

TEST(keyboard_reader, follows_rebound_keys_and_releases) {
    world w;
    auto& reader = w.create_object("Player").add_component<keyboard_character_input>();
    // Assigning the pair replaces both bindings, which is why space no longer jumps below.
    reader.jump = {key_code::j, key_code::none};
    auto& in = input_state::of(w);
    in.key_down(key_code::space);
    EXPECT_FALSE(reader.is_jump_key_pressed());
    in.key_down(key_code::j);
    EXPECT_TRUE(reader.is_jump_key_pressed());
    in.key_up(key_code::j);
    EXPECT_FALSE(reader.is_jump_key_pressed());
}

TEST(joystick_reader, reads_the_stick_found_in_the_world_and_the_jump_button) {
    world w;
    auto& reader = w.create_object("Player").add_component<joystick_character_input>();
    // The reader has to cope with a missing stick by returning 0, and still pick up one that is
    // created later without being told about it.
    EXPECT_EQ(reader.horizontal_movement_input(), 0) << "no stick anywhere";
    object& ui = w.create_object("MoverJoystick");
    auto& stick = ui.add_component<floating_joystick>();
    stick.dead_zone = 0;
    auto& in = input_state::of(w);
    in.set_screen_size({1000, 500});
    in.touch_down(1, {100, 100});
    w.step(1.0f / 30);
    in.begin_frame();
    // The offset (50, -80) is about 94 long, inside the range of 100, so it is not cut and the
    // axes are 0.5 and -0.8.
    in.touch_move(1, {150, 20});
    w.step(1.0f / 30);
    EXPECT_FLOAT_EQ(reader.horizontal_movement_input(), 0.5f);
    EXPECT_FLOAT_EQ(reader.vertical_movement_input(), -0.8f);
    EXPECT_FALSE(reader.is_jump_key_pressed());
    // The jump state does not come from the stick: it is set through this call, as a button would
    // do.
    reader.set_jump_pressed(true);
    EXPECT_TRUE(reader.is_jump_key_pressed());
}

struct mouse_fixture : ::testing::Test {
    world w;
    mouse_camera_input& reader = w.create_object("CameraControls").add_component<mouse_camera_input>();
    input_state& in = input_state::of(w);
    /// A frame of `dt`, then this frame's mouse motion.
    void frame(float dt, vec2 delta) {
        // The step comes first because it sets the frame time the reader divides by. The motion is
        // added after begin_frame so that it counts as the current frame's when the test reads it.
        w.step(dt);
        in.begin_frame();
        in.add_mouse_delta(delta);
    }
};

TEST_F(mouse_fixture, scales_motion_by_the_multiplier_and_the_frame_time) {
    frame(1.0f / 30, {10, 5});
    // The reader divides by the frame time: 10 * 0.001 / (1/30) = 0.3.
    EXPECT_NEAR(reader.horizontal_camera_input(), 10 * 0.001f * 30, 1e-5);
    EXPECT_NEAR(reader.vertical_camera_input(), -5 * 0.001f * 30, 1e-5) << "mouse up looks up";
    frame(1.0f / 60, {10, 5});
    // Dividing by 60 stands for a consumer that multiplies by its frame time: 0.6 / 60 = 0.01, the
    // same as 0.3 / 30 in the slower frame.
    EXPECT_NEAR(reader.horizontal_camera_input() / 60, 10 * 0.001f, 1e-6) << "same turn per pixel at any frame rate";

    // The flags are read on every call, so they change the result for motion that has already been
    // recorded.
    reader.invert_horizontal = reader.invert_vertical = true;
    EXPECT_NEAR(reader.horizontal_camera_input(), -10 * 0.001f * 60, 1e-5);
    EXPECT_NEAR(reader.vertical_camera_input(), 5 * 0.001f * 60, 1e-5);

    // Without the division by frame time the value is just pixels times multiplier, here -0.01.
    reader.frame_rate_independent = false;
    EXPECT_NEAR(reader.horizontal_camera_input(), -10 * 0.001f, 1e-6);
}

TEST_F(mouse_fixture, gives_zero_while_time_is_stopped_and_without_motion) {
    // A time scale of 0 makes the frame time 0, and dividing by it would give infinity. The scale
    // has to be set before the step inside frame() for that step to use it.
    w.time().set_time_scale(0);
    frame(1.0f / 30, {10, 5});
    EXPECT_EQ(reader.horizontal_camera_input(), 0);
    EXPECT_EQ(reader.vertical_camera_input(), 0);
    w.time().set_time_scale(1);
    frame(1.0f / 30, {0, 0});
    EXPECT_EQ(reader.horizontal_camera_input(), 0);
}

TEST(input_action_relay, holds_the_move_value_and_refuses_non_numbers) {
    world w;
    auto& relay = w.create_object("Input").add_component<input_action_relay>();
    relay.set_move({0.5f, -1});
    EXPECT_EQ(relay.move(), vec2(0.5f, -1));
    log_capture log;
    relay.set_move({std::nanf(""), 1});
    // One bad component clears the whole vector: the valid 1 is dropped too, and the earlier (0.5,
    // -1) is not kept.
    EXPECT_EQ(relay.move(), vec2(0));
    EXPECT_TRUE(log.contains("not a number"));
}

}  // namespace
}  // namespace kit_test
