// SDL events into the input, built by hand: no window, no SDL_Init.
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>

#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace {

using engine::key_code;
using engine::touch_phase;
using engine::vec2;
using engine::window_signal;
using engine::window_view;

// The mapping takes both the symbol SDL reports and the physical position of the key. The symbol
// is tried first and the position is the fallback; a key that neither identifies gives none, as F1
// does. Both Enter keys share one code.
TEST(KeyFromSdl, KeysTheGameReadsKeepItsCodes) {
    const struct {
        SDL_Keycode key;
        SDL_Scancode scan;
        key_code code;
    } cases[] = {
        {SDLK_w, SDL_SCANCODE_W, key_code::w},
        {SDLK_a, SDL_SCANCODE_A, key_code::a},
        {SDLK_z, SDL_SCANCODE_Z, key_code::z},
        {SDLK_b, SDL_SCANCODE_B, key_code::b},
        {SDLK_0, SDL_SCANCODE_0, key_code::alpha0},
        {SDLK_9, SDL_SCANCODE_9, key_code::alpha9},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, key_code::space},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, key_code::escape},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, key_code::enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, key_code::enter},
        {SDLK_TAB, SDL_SCANCODE_TAB, key_code::tab},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, key_code::backspace},
        {SDLK_UP, SDL_SCANCODE_UP, key_code::up_arrow},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, key_code::down_arrow},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, key_code::left_arrow},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, key_code::right_arrow},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, key_code::left_shift},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, key_code::right_shift},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, key_code::left_control},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, key_code::right_control},
        // AZERTY: the symbol on the key wins when the game knows it...
        {SDLK_z, SDL_SCANCODE_W, key_code::z},
        // ...and the position when it does not: a Cyrillic letter, a digit-row symbol.
        {0x446 /* 'ц' */, SDL_SCANCODE_W, key_code::w},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, key_code::alpha1},
        {SDLK_F1, SDL_SCANCODE_F1, key_code::none},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, key_code::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::key_from_sdl(c.key, c.scan), c.code) << "keycode " << c.key << ", scancode " << c.scan;
    EXPECT_EQ(static_cast<int>(engine::key_from_sdl(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)), 27);
    EXPECT_EQ(static_cast<int>(engine::key_from_sdl(SDLK_LEFT, SDL_SCANCODE_LEFT)), 276);
}

// SDL numbers left, middle and right as 1, 2, 3, while the input uses 0 for left, 1 for right and
// 2 for middle. Subtracting one would therefore swap the last two. Anything else gives -1, which
// is not a valid button.
TEST(MouseButtonFromSdl, LeftRightMiddleOnly) {
    EXPECT_EQ(engine::mouse_button_from_sdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(engine::mouse_button_from_sdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(engine::mouse_button_from_sdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(engine::mouse_button_from_sdl(SDL_BUTTON_X1), -1);
    EXPECT_EQ(engine::mouse_button_from_sdl(0), -1);
}

TEST(WindowCoordinates, FlipToBottomLeftAndScaleToDrawablePixels) {
    // The first size is the window in points, the second its drawable area in pixels. SDL puts the
    // origin at the top left with y down; the input wants the bottom left with y up.
    const window_view same{{1280, 720}, {1280, 720}};
    EXPECT_EQ(engine::window_to_input({0, 0}, same), vec2(0, 720));
    EXPECT_EQ(engine::window_to_input({100, 700}, same), vec2(100, 20));
    // A movement has no origin, so its y is negated but not offset by the height.
    EXPECT_EQ(engine::window_delta_to_input({3, 4}, same), vec2(3, -4));

    // A high-density display: 640 x 360 points, 1280 x 720 pixels.
    const window_view dense{{640, 360}, {1280, 720}};
    // Points are doubled before the flip: x is 100 * 2 = 200 and y is 720 - 60 * 2 = 600.
    EXPECT_EQ(engine::window_to_input({100, 60}, dense), vec2(200, 600));
    EXPECT_EQ(engine::window_delta_to_input({3, 4}, dense), vec2(6, -8));

    // Fingers are normalised to the window.
    EXPECT_EQ(engine::touch_to_input({0.25f, 0.75f}, same), vec2(320, 180));
    EXPECT_EQ(engine::touch_to_input({0, 0}, dense), vec2(0, 720));
    EXPECT_EQ(engine::touch_to_input({1, 1}, dense), vec2(1280, 0));

    // A minimised window can report zero sizes: no division by zero.
    const vec2 p = engine::window_to_input({5, 5}, window_view{{0, 0}, {0, 0}});
    // Nothing is promised about the value itself, just that no infinity or NaN reaches the mouse
    // position.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(CursorForLock, LockedIsRelativeAndHiddenConfinedGrabs) {
    using engine::cursor_lock;
    using engine::sdl_cursor;
    // The three flags are relative mode, grab and visibility, in that order. Locking hides the
    // cursor even when it is asked to be visible, while the other two modes honour the request.
    // The outer parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(engine::sdl_cursor_for(cursor_lock::none, true), (sdl_cursor{false, false, true}));
    EXPECT_EQ(engine::sdl_cursor_for(cursor_lock::none, false), (sdl_cursor{false, false, false}));
    EXPECT_EQ(engine::sdl_cursor_for(cursor_lock::locked, true), (sdl_cursor{true, false, false}));
    EXPECT_EQ(engine::sdl_cursor_for(cursor_lock::confined, true), (sdl_cursor{false, true, true}));
    EXPECT_EQ(engine::sdl_cursor_for(cursor_lock::confined, false), (sdl_cursor{false, true, false}));
}

// Gives a test a fresh input and translator, plus helpers that build an SDL event and apply it.
// The window and drawable sizes are equal, so expected values need the y flip but no scaling.
struct SdlInput : ::testing::Test {
    engine::input_state in;
    engine::sdl_input sdl;

    SdlInput() {
        in.set_screen_size({1280, 720});
        sdl.set_view({{1280, 720}, {1280, 720}});
    }

    // The event starts zeroed, so fields that a test does not fill in have a known value. A
    // nonzero repeat marks the key-down events SDL sends while a key is held.
    window_signal Key(Uint32 type, SDL_Keycode key, SDL_Scancode scan, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scan;
        e.key.repeat = static_cast<Uint8>(repeat);
        return sdl.apply(e, in);
    }
    // Takes window coordinates as SDL reports them, with y down. The which argument names the
    // mouse; passing SDL_TOUCH_MOUSEID imitates a mouse event that SDL derived from a finger.
    void Motion(int x, int y, int dx, int dy, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        sdl.apply(e, in);
    }
    // A button event carries its own cursor position, so a click can move the mouse without a
    // motion event.
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        sdl.apply(e, in);
    }
    // Coordinates run from 0 to 1 across the window. A finger is identified by its device together
    // with its SDL id, which is why both are parameters.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.apply(e, in);
    }
    // Finds a touch by the small id the translator assigned, not by the SDL id, or returns null
    // when there is none. The tests look it up again after events instead of keeping the pointer,
    // since the list changes as touches come and go.
    const engine::touch* Touch(int id) const {
        for (const auto& t : in.touches())
            if (t.finger_id == id) return &t;
        return nullptr;
    }
};

TEST_F(SdlInput, KeysGoDownOnceAndRepeatsAreNotPresses) {
    Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W);
    EXPECT_TRUE(in.get_key_down(key_code::w));
    in.begin_frame();
    Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W, 1);
    EXPECT_FALSE(in.get_key_down(key_code::w));
    EXPECT_TRUE(in.get_key(key_code::w));
    Key(SDL_KEYUP, SDLK_w, SDL_SCANCODE_W);
    EXPECT_TRUE(in.get_key_up(key_code::w));
    EXPECT_FALSE(in.get_key(key_code::w));
}

TEST_F(SdlInput, MouseMotionAndButtonsInInputPixels) {
    Motion(100, 700, 5, -3);
    Motion(110, 690, 10, -10);
    // The position comes from the last event, 720 - 690 = 30. The delta adds up both events: 5 +
    // 10 across and, with the sign turned, 3 + 10 up.
    EXPECT_EQ(in.mouse_position(), vec2(110, 30));
    EXPECT_EQ(in.mouse_delta(), vec2(15, 13));  // y up: moving up the window is positive

    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 640, 0);
    EXPECT_TRUE(in.get_mouse_button_down(1));
    // The click at the top edge of the window, y = 0, has moved the mouse to y = 720.
    EXPECT_EQ(in.mouse_position(), vec2(640, 720));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 640, 0);
    EXPECT_TRUE(in.get_mouse_button_up(1));
}

// SDL can send a mouse copy of a touch and a touch copy of a mouse action, marked with special
// ids. Accepting the copies would report one gesture twice, so both directions are dropped.
TEST_F(SdlInput, MouseMadeUpFromTouchesIsDropped) {
    Motion(10, 10, 50, 50, SDL_TOUCH_MOUSEID);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(in.mouse_delta(), vec2(0));
    EXPECT_FALSE(in.get_mouse_button(0));

    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(SdlInput, FingersGetSmallIdsAndPixelPositions) {
    // The SDL ids are large on purpose: the translator has to hand out its own ids, starting from
    // 0, in the order the fingers land.
    Finger(SDL_FINGERDOWN, 9000001, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 9000002, 0.5f, 0.5f);
    ASSERT_NE(Touch(0), nullptr);
    ASSERT_NE(Touch(1), nullptr);
    EXPECT_EQ(Touch(0)->position, vec2(320, 180));
    EXPECT_EQ(Touch(0)->phase, touch_phase::began);

    in.begin_frame();
    Finger(SDL_FINGERMOTION, 9000001, 0.5f, 0.75f);
    EXPECT_EQ(Touch(0)->phase, touch_phase::moved);
    // The finger moved a quarter of the window, 0.25 * 1280 = 320 pixels.
    EXPECT_EQ(Touch(0)->delta, vec2(320, 0));
    EXPECT_EQ(Touch(1)->phase, touch_phase::stationary);

    // Finger 0 lifts; a finger landing in the same frame must not take over its ended touch.
    Finger(SDL_FINGERUP, 9000001, 0.5f, 0.75f);
    // Id 0 still belongs to the ended touch and id 1 to the second finger, so this one gets 2.
    // Reusing 0 now would hide the end of the first touch from code that reads the frame.
    Finger(SDL_FINGERDOWN, 9000003, 0.1f, 0.1f);
    EXPECT_EQ(Touch(0)->phase, touch_phase::ended);
    ASSERT_NE(Touch(2), nullptr);
    EXPECT_EQ(Touch(2)->phase, touch_phase::began);

    // Once the ended touch is gone, its id is free again; the same SDL id on another device is
    // another finger.
    in.begin_frame();
    // The lowest free id, 0, is given out again. Were the device ignored, this event would be
    // taken for the finger that already holds id 1.
    Finger(SDL_FINGERDOWN, 9000002, 0.9f, 0.9f, 8);
    ASSERT_NE(Touch(0), nullptr);
    EXPECT_EQ(Touch(0)->phase, touch_phase::began);
    // Ids 0, 1 and 2 are all live: the new finger, the one still down since the start and the one
    // that landed last frame.
    EXPECT_EQ(in.touch_count(), 3);
}

// Without a finger-down there is no id to translate to, so later motion or lifting must neither
// create a touch nor end another one.
TEST_F(SdlInput, FingerNeverSeenLandingIsIgnored) {
    Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 42, 0.5f, 0.5f);
    EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(SdlInput, WindowEventsBecomeSignals) {
    // Applies a window event, whose kind sits in a sub-field, and returns the signal that apply()
    // makes of it.
    auto window = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return sdl.apply(e, in);
    };
    EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_GAINED), window_signal::focus_gained);
    EXPECT_EQ(window(SDL_WINDOWEVENT_FOCUS_LOST), window_signal::focus_lost);
    EXPECT_EQ(window(SDL_WINDOWEVENT_MINIMIZED), window_signal::minimized);
    EXPECT_EQ(window(SDL_WINDOWEVENT_RESTORED), window_signal::restored);
    EXPECT_EQ(window(SDL_WINDOWEVENT_SIZE_CHANGED), window_signal::resized);
    // A window event that the signals do not cover gives none rather than an error.
    EXPECT_EQ(window(SDL_WINDOWEVENT_MOVED), window_signal::none);
    SDL_Event quit{};
    // Quitting arrives as an event type of its own, not as a window event, so it is built
    // separately.
    quit.type = SDL_QUIT;
    EXPECT_EQ(sdl.apply(quit, in), window_signal::quit);
}

}  // namespace
