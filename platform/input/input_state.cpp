/*
 * Turns a stream of key, mouse and touch calls into state that can be read for one frame. Mouse
 * buttons are mapped to key codes and share the three key sets, so they follow the same press and
 * release rules as keys. begin_frame must run before a frame's events are fed in, since it wipes
 * the one-frame sets and deltas those events fill.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace engine {
namespace {

bool valid_button(int b) { return b >= 0 && b <= 2; }

key_code mouse_key(int b) { return static_cast<key_code>(static_cast<int>(key_code::mouse0) + b); }

}  // namespace

void input_state::begin_frame() {
    down_.clear();
    up_.clear();
    mouse_delta_ = vec2{0};
    // Ended touches must go before the loop below, which would otherwise turn them stationary and
    // keep them listed.
    std::erase_if(touches_, [](const touch& t) {
        return t.phase == touch_phase::ended || t.phase == touch_phase::canceled;
    });
    for (auto& t : touches_) {
        t.phase = touch_phase::stationary;
        t.delta = vec2{0};
    }
}

void input_state::key_down(key_code k) {
    if (k == key_code::none) return;
    // A press and release within one frame leaves the key in both down_ and up_ but not in held_,
    // so a quick tap is still seen.
    if (held_.insert(k).second) down_.insert(k);  // a held key repeating is not a new press
}

void input_state::key_up(key_code k) {
    if (held_.erase(k) > 0) up_.insert(k);
}

void input_state::mouse_button_down(int b) {
    if (valid_button(b)) key_down(mouse_key(b));
}

void input_state::mouse_button_up(int b) {
    if (valid_button(b)) key_up(mouse_key(b));
}

bool input_state::get_mouse_button(int b) const { return valid_button(b) && get_key(mouse_key(b)); }
bool input_state::get_mouse_button_down(int b) const { return valid_button(b) && get_key_down(mouse_key(b)); }
bool input_state::get_mouse_button_up(int b) const { return valid_button(b) && get_key_up(mouse_key(b)); }

void input_state::set_mouse_position(vec2 p) { mouse_ = p; }

// The pointer goes into touches_, so use it before anything is added to or erased from the vector.
touch* input_state::find_touch(int finger) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const touch& t) { return t.finger_id == finger; });
    return it == touches_.end() ? nullptr : &*it;
}

void input_state::touch_down(int finger, vec2 p) {
    if (touch* t = find_touch(finger)) {
        // The same finger again (its end was lost, or it lifted and landed within one frame).
        *t = touch{finger, p, vec2{0}, touch_phase::began, p};
        return;
    }
    touches_.push_back(touch{finger, p, vec2{0}, touch_phase::began, p});
}

void input_state::touch_move(int finger, vec2 p) {
    touch* t = find_touch(finger);
    if (!t || t->phase == touch_phase::ended || t->phase == touch_phase::canceled) return;
    // Deltas add up over several events in a frame: moves from x 10 to 13 and then 18 give 3 + 5 =
    // 8.
    t->delta += p - t->position;
    t->position = p;
    if (t->phase != touch_phase::began) t->phase = touch_phase::moved;
}

void input_state::touch_up(int finger, vec2 p) {
    touch* t = find_touch(finger);
    if (!t || t->phase == touch_phase::ended || t->phase == touch_phase::canceled) return;
    t->delta += p - t->position;
    t->position = p;
    t->phase = touch_phase::ended;
}

input_state& input_state::of(world& w) {
    if (auto* s = w.service<input_state>()) return *s;
    return w.emplace_service<input_state>();
}

}  // namespace engine
