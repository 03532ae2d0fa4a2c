#pragma once
// SDL events into input_state, as pure mappings plus one small translator, so all of it can be
// checked without a window.
//
// Keys: the SDL keycode (the symbol the layout puts on the key) picks the game's key code; a key
// whose symbol the game has no code for (a Cyrillic letter, an AZERTY digit-row symbol) falls
// back to its position (scancode), so WASD, digits and the rest work on any layout.
// Positions: SDL reports window points with the origin top-left, y down; the input wants
// drawable pixels with the origin bottom-left, y up. Finger positions come normalised to the
// window. Mouse events SDL makes up from touches are dropped (a touch shows only as a touch),
// and so are touches made up from the mouse.

#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/core/math.h"
#include "platform/input/input_state.h"

namespace engine {

/// The game's code for a key; key_code::none when the game has no code for it.
key_code key_from_sdl(SDL_Keycode key, SDL_Scancode scan);

/// SDL's button number (SDL_BUTTON_LEFT, ...) as the input's 0 left, 1 right, 2 middle; -1 otherwise.
int mouse_button_from_sdl(std::uint8_t button);

/// The two sizes a window has: in points (what SDL's mouse events use) and in drawable pixels
/// (what is rendered and what the input uses). Non-positive sizes are taken as 1 x 1.
struct window_view {
    vec2 window_size{1280, 720};
    vec2 drawable_size{1280, 720};
};

/// A window point (origin top-left, y down) as input pixels (origin bottom-left, y up).
vec2 window_to_input(vec2 point, const window_view& view);
/// Mouse motion in window points as a delta in input pixels (y up).
vec2 window_delta_to_input(vec2 delta, const window_view& view);
/// A finger position normalised to the window (0..1, origin top-left) as input pixels.
vec2 touch_to_input(vec2 normalized, const window_view& view);

/// What an event means for the frame loop besides input.
enum class window_signal { none, quit, focus_gained, focus_lost, minimized, restored, resized };

/// How SDL should treat the cursor for a lock state: relative mode for locked (hidden, motion
/// still reported), a window grab for confined.
struct sdl_cursor {
    bool relative = false;
    bool grab = false;
    bool show = true;
    bool operator==(const sdl_cursor&) const = default;
};
sdl_cursor sdl_cursor_for(cursor_lock lock, bool visible);

/// Applies SDL events to an input_state. SDL's finger ids (any 64-bit number, per touch device)
/// become small ids: the lowest one not held by another finger and not still listed by the
/// input (a finger that lifted this frame keeps its id until the next begin_frame).
class sdl_input {
public:
    void set_view(const window_view& view) { view_ = view; }
    const window_view& view() const { return view_; }

    /// Keys, mouse buttons, motion and fingers go to `in`; window events come back as a signal
    /// (resized: the caller reads the new sizes and calls set_view). Other events are ignored.
    window_signal apply(const SDL_Event& e, input_state& in);

private:
    int finger_slot(const SDL_TouchFingerEvent& f, const input_state& in, bool landing);

    window_view view_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
