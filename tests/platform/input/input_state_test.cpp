/*
 * Exercises input_state, which gathers key, mouse and touch events and answers questions about the
 * current frame, and key_from_name(), which turns key names into codes. Events are fed in between
 * calls to begin_frame(). That call drops what lasts a single frame, such as presses, releases,
 * mouse movement and ended touches, and keeps held keys, the mouse position and live fingers. A
 * world hands out its own shared input_state through of().
 */
#include <gtest/gtest.h>

#include "platform/input/input_state.h"

namespace {

using engine::input_state;
using engine::key_code;
using engine::touch_phase;
using engine::vec2;

TEST(KeyFromName, NamesAsSdlSpellsThemInAnyCase) {
    const struct {
        const char* name;
        key_code code;
    } cases[] = {
        {"W", key_code::w},          {"w", key_code::w},           {"A", key_code::a},
        {"Z", key_code::z},          {"0", key_code::alpha0},      {"9", key_code::alpha9},
        {"Space", key_code::space},  {"SPACE", key_code::space},   {"Escape", key_code::escape},
        {"Return", key_code::enter}, {"Enter", key_code::enter},   {"Tab", key_code::tab},
        {"Backspace", key_code::backspace},                        {"Left", key_code::left_arrow},
        {"Right", key_code::right_arrow},                          {"Up", key_code::up_arrow},
        {"down", key_code::down_arrow},                            {"Left Shift", key_code::left_shift},
        {"right shift", key_code::right_shift},                    {"Left Ctrl", key_code::left_control},
        {"Right Ctrl", key_code::right_control},
    };
    for (const auto& c : cases) {
        auto code = engine::key_from_name(c.name);
        // Stops the test before an empty optional is dereferenced on the next line.
        ASSERT_TRUE(code.has_value()) << c.name;
        EXPECT_EQ(*code, c.code) << c.name;
    }
    // The game's own numeric codes survive the mapping.
    EXPECT_EQ(static_cast<int>(*engine::key_from_name("Escape")), 27);
    // The name is upper case but the code is that of lower-case 'b', 98.
    EXPECT_EQ(static_cast<int>(*engine::key_from_name("B")), 98);
}

TEST(KeyFromName, UnknownNamesGiveNothing) {
    // Names must match whole. Trailing or doubled spaces are not trimmed, a modifier needs its
    // side, as in "Left Shift", and a single character that is not a known key gives nothing.
    for (const char* name : {"", " ", "LeftShift", "Left  Shift", "Shift", "F1", "!", "WW", "Space ", "é",
                             "a very long name that is no key at all"})
        EXPECT_FALSE(engine::key_from_name(name).has_value()) << '"' << name << '"';
}

TEST(InputKeys, DownAndUpLastOneFrameHeldLastsUntilRelease) {
    input_state in;
    in.key_down(key_code::w);
    EXPECT_TRUE(in.get_key(key_code::w));
    EXPECT_TRUE(in.get_key_down(key_code::w));
    EXPECT_TRUE(in.get_key_down(119)) << "numeric codes read the same key";

    in.begin_frame();
    EXPECT_TRUE(in.get_key(key_code::w));
    EXPECT_FALSE(in.get_key_down(key_code::w));
    // The key is already held, so a second key_down must not count as a new press; otherwise
    // holding a key would fire its action again and again.
    in.key_down(key_code::w);  // key repeat while held
    EXPECT_FALSE(in.get_key_down(key_code::w));

    in.begin_frame();
    in.key_up(key_code::w);
    EXPECT_FALSE(in.get_key(key_code::w));
    EXPECT_TRUE(in.get_key_up(key_code::w));
    in.begin_frame();
    EXPECT_FALSE(in.get_key_up(key_code::w));

    // A release counts only for a key that was down, so a stray one leaves no trace.
    in.key_up(key_code::e);  // never pressed
    EXPECT_FALSE(in.get_key_up(key_code::e));
}

// The press and the release are remembered separately from the held state. Comparing the held
// state at the ends of two frames would miss this tap, since the key is up at both.
TEST(InputKeys, TapWithinOneFrameShowsDownAndUp) {
    input_state in;
    in.key_down(key_code::space);
    in.key_up(key_code::space);
    EXPECT_TRUE(in.get_key_down(key_code::space));
    EXPECT_TRUE(in.get_key_up(key_code::space));
    EXPECT_FALSE(in.get_key(key_code::space));
}

TEST(InputMouse, ButtonsAlsoReadAsMouseKeyCodes) {
    input_state in;
    in.mouse_button_down(0);
    in.mouse_button_down(1);
    EXPECT_TRUE(in.get_mouse_button_down(0));
    EXPECT_TRUE(in.get_key_down(323)) << "left mouse is key 323";
    EXPECT_TRUE(in.get_key(key_code::mouse1));
    EXPECT_FALSE(in.get_mouse_button(2));

    in.begin_frame();
    in.mouse_button_up(0);
    EXPECT_TRUE(in.get_mouse_button_up(0));
    EXPECT_TRUE(in.get_key_up(key_code::mouse0));
    EXPECT_TRUE(in.get_mouse_button(1));

    // Valid buttons are 0 to 2. Other indexes are ignored on the way in and read as not pressed,
    // without failing.
    for (int bad : {-1, 3, 1000}) {
        in.mouse_button_down(bad);
        EXPECT_FALSE(in.get_mouse_button(bad));
        EXPECT_FALSE(in.get_mouse_button_down(bad));
    }
}

TEST(InputMouse, DeltaAddsUpWithinAFrameAndClearsAtTheNext) {
    input_state in;
    in.set_mouse_position({10, 20});
    in.add_mouse_delta({3, 4});
    in.add_mouse_delta({1, -1});
    // The sum is (3+1, 4-1). Setting the position adds nothing to the delta; the two are reported
    // independently.
    EXPECT_EQ(in.mouse_delta(), vec2(4, 3));
    in.begin_frame();
    EXPECT_EQ(in.mouse_delta(), vec2(0, 0));
    EXPECT_EQ(in.mouse_position(), vec2(10, 20)) << "the position stays";
}

TEST(InputTouch, PhasesFollowTheFingerAcrossFrames) {
    input_state in;
    in.touch_down(7, {100, 100});
    ASSERT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touches()[0].finger_id, 7);
    EXPECT_EQ(in.touches()[0].phase, touch_phase::began);
    // The position does change here, to (110, 100), even though the phase does not. The delta two
    // frames later is measured from that point.
    in.touch_move(7, {110, 100});
    EXPECT_EQ(in.touches()[0].phase, touch_phase::began) << "a touch that began this frame stays began";

    in.begin_frame();
    EXPECT_EQ(in.touches()[0].phase, touch_phase::stationary);
    EXPECT_EQ(in.touches()[0].delta, vec2(0, 0));

    in.begin_frame();
    in.touch_move(7, {120, 105});
    in.touch_move(7, {125, 110});
    EXPECT_EQ(in.touches()[0].phase, touch_phase::moved);
    EXPECT_EQ(in.touches()[0].position, vec2(125, 110));
    // The delta covers the whole frame, not the last move: from (110, 100) to (125, 110) is (15,
    // 10).
    EXPECT_EQ(in.touches()[0].delta, vec2(15, 10));

    in.begin_frame();
    // Lifting the finger also records where it was lifted, so the final position is not lost.
    in.touch_up(7, {130, 110});
    ASSERT_EQ(in.touch_count(), 1) << "an ended touch is listed for the frame it ended in";
    EXPECT_EQ(in.touches()[0].phase, touch_phase::ended);
    EXPECT_EQ(in.touches()[0].position, vec2(130, 110));
    in.touch_move(7, {200, 200});
    EXPECT_EQ(in.touches()[0].position, vec2(130, 110)) << "an ended finger does not move";

    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputTouch, FingersAreIndependentAndUnknownOnesIgnored) {
    input_state in;
    in.touch_down(1, {0, 0});
    in.touch_down(2, {50, 50});
    in.begin_frame();
    in.touch_up(1, {0, 0});
    // Fingers 3 and 4 never went down. Moving or lifting them must not create a touch, so the
    // count stays at two: finger 2 and the ended finger 1.
    in.touch_move(3, {1, 1});
    in.touch_up(4, {1, 1});
    ASSERT_EQ(in.touch_count(), 2);
    in.begin_frame();
    ASSERT_EQ(in.touch_count(), 1);
    // Finger 2 has moved up to index 0 once finger 1 is dropped, so callers should recognise a
    // touch by finger_id and not by its index.
    EXPECT_EQ(in.touches()[0].finger_id, 2);
    EXPECT_EQ(in.touches()[0].phase, touch_phase::stationary);
}

TEST(InputService, OneInputPerWorld) {
    engine::world w;
    input_state& a = input_state::of(w);
    a.key_down(key_code::e);
    EXPECT_EQ(&input_state::of(w), &a);
    EXPECT_TRUE(input_state::of(w).get_key(key_code::e));
    // A second world starts with nothing pressed, which shows that the state is held per world and
    // not globally.
    engine::world other;
    EXPECT_FALSE(input_state::of(other).get_key(key_code::e));
}

}  // namespace
