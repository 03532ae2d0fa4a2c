#pragma once
// Keyboard, mouse and touch state for one frame. The windowed loop feeds it from SDL events
// (sdl_input.h); the automation script feeds it the same way. Key codes are the game's numeric
// codes (key_code below). "Down" and "up" are true for the one frame in which the change happened.

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace engine {

/// The game's numeric key codes (letters are their lower-case ASCII codes).
enum class key_code : int {
    none = 0, backspace = 8, tab = 9, enter = 13, escape = 27, space = 32,
    alpha0 = 48, alpha1, alpha2, alpha3, alpha4, alpha5, alpha6, alpha7, alpha8, alpha9,
    a = 97, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    up_arrow = 273, down_arrow = 274, right_arrow = 275, left_arrow = 276,
    right_shift = 303, left_shift = 304, right_control = 305, left_control = 306,
    mouse0 = 323, mouse1 = 324, mouse2 = 325,
};

/// The code for a key named as SDL names it ("W", "Space", "Escape", "Left", "Return", "Left Shift"...),
/// case-insensitive; nullopt for an unknown name.
std::optional<key_code> key_from_name(std::string_view sdl_name);

enum class touch_phase { began, moved, stationary, ended, canceled };

struct touch {
    int finger_id = 0;
    vec2 position{0};  // pixels, origin bottom-left, y up
    vec2 delta{0};     // since the previous frame
    touch_phase phase = touch_phase::began;
    vec2 start{0};  // where the finger landed
};

enum class cursor_lock { none, locked, confined };

class input_state {
public:
    /// Starts a new frame: clears this frame's downs and ups, removes touches that ended, turns the
    /// others `stationary`, and zeroes the mouse and touch deltas. Held keys stay held.
    void begin_frame();

    /// A press of a key already held (key repeat) is not a new "down"; a release of a key not held is ignored.
    void key_down(key_code k);
    void key_up(key_code k);
    bool get_key(key_code k) const { return held_.count(k) > 0; }
    bool get_key_down(key_code k) const { return down_.count(k) > 0; }
    bool get_key_up(key_code k) const { return up_.count(k) > 0; }
    bool get_key(int code) const { return get_key(static_cast<key_code>(code)); }
    bool get_key_down(int code) const { return get_key_down(static_cast<key_code>(code)); }
    bool get_key_up(int code) const { return get_key_up(static_cast<key_code>(code)); }

    /// Buttons 0 (left), 1 (right), 2 (middle). Mouse buttons also show as key codes mouse0..mouse2.
    /// Other button numbers are ignored (and read false).
    void mouse_button_down(int b);
    void mouse_button_up(int b);
    bool get_mouse_button(int b) const;
    bool get_mouse_button_down(int b) const;
    bool get_mouse_button_up(int b) const;
    /// Position in pixels, origin bottom-left, y up (converted from window coordinates by the caller).
    void set_mouse_position(vec2 p);
    vec2 mouse_position() const { return mouse_; }
    /// Mouse motion of this frame in pixels (the look axes read it).
    vec2 mouse_delta() const { return mouse_delta_; }
    void add_mouse_delta(vec2 d) { mouse_delta_ += d; }

    /// A finger lands: phase `began` for this frame (a finger already down starts over).
    void touch_down(int finger, vec2 p);
    /// Phase `moved` (a touch that began this frame stays `began`); the delta adds up.
    /// Unknown or ended fingers are ignored.
    void touch_move(int finger, vec2 p);
    /// Phase `ended`: the touch is listed for the rest of this frame and gone at the next begin_frame.
    void touch_up(int finger, vec2 p);
    const std::vector<touch>& touches() const { return touches_; }
    int touch_count() const { return static_cast<int>(touches_.size()); }

    vec2 screen_size() const { return screen_; }
    void set_screen_size(vec2 s) { screen_ = s; }

    cursor_lock lock_state = cursor_lock::none;
    bool cursor_visible = true;

    /// The world's input; attached on first use.
    static input_state& of(world& w);

private:
    touch* find_touch(int finger);

    std::set<key_code> held_, down_, up_;
    vec2 mouse_{0}, mouse_delta_{0};
    std::vector<touch> touches_;
    vec2 screen_{1280, 720};
};

}  // namespace engine
