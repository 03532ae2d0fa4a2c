/*
 * Translates SDL events into calls on an input_state, and window events into a signal for the
 * caller. Key, button and position mappings are free functions without state; sdl_input adds the
 * current view and the table that gives SDL fingers small ids. The view must match the window when
 * an event is applied, because positions are converted at once and stored in pixels. A finger's
 * table entry lives from its landing to its lift, and the input's own touch list is also consulted
 * before an id is reused.
 */
#include "platform/input/sdl_input.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct sdl_key {
    SDL_Keycode sdl;
    key_code code;
};

// Keys whose SDL keycode differs from the game's code.
constexpr std::array<sdl_key, 11> special_keys{{
    {SDLK_KP_ENTER, key_code::enter},
    {SDLK_UP, key_code::up_arrow},
    {SDLK_DOWN, key_code::down_arrow},
    {SDLK_RIGHT, key_code::right_arrow},
    {SDLK_LEFT, key_code::left_arrow},
    {SDLK_RSHIFT, key_code::right_shift},
    {SDLK_LSHIFT, key_code::left_shift},
    {SDLK_RCTRL, key_code::right_control},
    {SDLK_LCTRL, key_code::left_control},
    {SDLK_BACKSPACE, key_code::backspace},
    {SDLK_TAB, key_code::tab},
}};

key_code from_keycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<key_code>(key);  // the same ASCII codes
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<key_code>(key);
    switch (key) {
        case SDLK_SPACE: return key_code::space;
        case SDLK_ESCAPE: return key_code::escape;
        case SDLK_RETURN: return key_code::enter;
        default: break;
    }
    for (const auto& k : special_keys)
        if (k.sdl == key) return k.code;
    return key_code::none;
}

// Picks a code by physical position: the scancode three after A gives 97 + 3 = 100, key_code::d,
// whatever the layout prints there.
key_code from_scancode(SDL_Scancode scan) {
    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z)
        return static_cast<key_code>(static_cast<int>(key_code::a) + (scan - SDL_SCANCODE_A));
    if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9)
        return static_cast<key_code>(static_cast<int>(key_code::alpha1) + (scan - SDL_SCANCODE_1));
    // SDL orders the digit row 1 to 9 and then 0, while the game's codes start at 0, so zero can't
    // share the range above.
    if (scan == SDL_SCANCODE_0) return key_code::alpha0;
    // SDL builds the keycodes of arrows, modifiers and similar keys from their scancodes, so this
    // conversion can still find them in special_keys.
    return from_keycode(SDL_SCANCODE_TO_KEYCODE(scan));
}

// Written as "> 0" so that NaN also becomes 1; the result can be used as a divisor.
vec2 safe_size(vec2 s) { return {s.x > 0 ? s.x : 1.0f, s.y > 0 ? s.y : 1.0f}; }

vec2 points_to_pixels(const window_view& view) { return safe_size(view.drawable_size) / safe_size(view.window_size); }

}  // namespace

// The symbol is tried first so that letters follow the user's layout; position decides only when
// the symbol has no code.
key_code key_from_sdl(SDL_Keycode key, SDL_Scancode scan) {
    const key_code by_symbol = from_keycode(key);
    return by_symbol != key_code::none ? by_symbol : from_scancode(scan);
}

int mouse_button_from_sdl(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// With a 1280x720 window and a 2560x1440 drawable the scale is 2, so the point (100, 50) becomes
// (200, 1440 - 100) = (200, 1340).
vec2 window_to_input(vec2 point, const window_view& view) {
    const vec2 scale = points_to_pixels(view);
    return {point.x * scale.x, safe_size(view.drawable_size).y - point.y * scale.y};
}

// A delta has no origin, so y only changes sign and no height is added: at scale 2, (3, 4) becomes
// (6, -8).
vec2 window_delta_to_input(vec2 delta, const window_view& view) {
    const vec2 scale = points_to_pixels(view);
    return {delta.x * scale.x, -delta.y * scale.y};
}

// Finger positions are fractions of the window, so only the drawable size matters: (0.25, 0.25) in
// 1280x720 gives (320, 540).
vec2 touch_to_input(vec2 normalized, const window_view& view) {
    const vec2 size = safe_size(view.drawable_size);
    return {normalized.x * size.x, (1.0f - normalized.y) * size.y};
}

sdl_cursor sdl_cursor_for(cursor_lock lock, bool visible) {
    switch (lock) {
        // Locked hides the cursor whatever visible says; the other two states honour it.
        case cursor_lock::locked: return {.relative = true, .grab = false, .show = false};
        case cursor_lock::confined: return {.relative = false, .grab = true, .show = visible};
        case cursor_lock::none: break;
    }
    return {.relative = false, .grab = false, .show = visible};
}

// Returns the small id for an SDL finger, assigning one only when landing is true. A finger
// already in the table keeps its id, even if it is reported landing again.
int sdl_input::finger_slot(const SDL_TouchFingerEvent& f, const input_state& in, bool landing) {
    const auto key = std::make_pair(f.touchId, f.fingerId);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!landing) return -1;  // a finger we never saw land
    auto taken = [&](int id) {
        for (const auto& [k, slot] : fingers_)
            if (slot == id) return true;
        // A lifted finger has left fingers_ but its ended touch stays listed until begin_frame.
        // Reusing its id now would let touch_down overwrite that touch and hide the lift. If
        // finger 0 lifts while 1 is held, a finger landing in the same frame gets 2; after
        // begin_frame it would get 0.
        const auto& listed = in.touches();
        return std::any_of(listed.begin(), listed.end(), [&](const touch& t) { return t.finger_id == id; });
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_[key] = id;
    return id;
}

window_signal sdl_input::apply(const SDL_Event& e, input_state& in) {
    switch (e.type) {
        case SDL_QUIT: return window_signal::quit;
        case SDL_KEYDOWN:
            if (!e.key.repeat) in.key_down(key_from_sdl(e.key.keysym.sym, e.key.keysym.scancode));
            return window_signal::none;
        case SDL_KEYUP: in.key_up(key_from_sdl(e.key.keysym.sym, e.key.keysym.scancode)); return window_signal::none;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return window_signal::none;
            // The position is set before the button, so a reader that sees the press also sees
            // where it happened, even if no motion event came first.
            in.set_mouse_position(window_to_input({e.button.x, e.button.y}, view_));
            // Other buttons give -1, which input_state ignores; the position above is updated all
            // the same.
            const int b = mouse_button_from_sdl(e.button.button);
            if (e.type == SDL_MOUSEBUTTONDOWN) in.mouse_button_down(b);
            else in.mouse_button_up(b);
            return window_signal::none;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return window_signal::none;
            in.set_mouse_position(window_to_input({e.motion.x, e.motion.y}, view_));
            in.add_mouse_delta(window_delta_to_input({e.motion.xrel, e.motion.yrel}, view_));
            return window_signal::none;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return window_signal::none;
            const int id = finger_slot(e.tfinger, in, e.type == SDL_FINGERDOWN);
            if (id < 0) return window_signal::none;
            const vec2 p = touch_to_input({e.tfinger.x, e.tfinger.y}, view_);
            if (e.type == SDL_FINGERDOWN) {
                in.touch_down(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                in.touch_move(id, p);
            } else {
                in.touch_up(id, p);
                // Erased only after touch_up has used the id. From here the ended touch in the
                // input's list is what keeps the id reserved.
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            }
            return window_signal::none;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: return window_signal::focus_gained;
                case SDL_WINDOWEVENT_FOCUS_LOST: return window_signal::focus_lost;
                case SDL_WINDOWEVENT_MINIMIZED: return window_signal::minimized;
                case SDL_WINDOWEVENT_RESTORED: return window_signal::restored;
                case SDL_WINDOWEVENT_SIZE_CHANGED: return window_signal::resized;
                default: return window_signal::none;
            }
        default: return window_signal::none;
    }
}

}  // namespace engine
