#include "player/MouseCursorLock.h"

#include "platform/input/input_state.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"

void MouseCursorLock::start() {
    engine::input_state& in = engine::input_state::of(world());
    if (lockCursorAtGameStart && !Player::_isMobile) {
        engine::log("VAR 1");
        in.lock_state = engine::cursor_lock::locked;
        in.cursor_visible = false;
    } else {
        in.lock_state = engine::cursor_lock::none;
    }
}

void MouseCursorLock::update() {
    engine::input_state& in = engine::input_state::of(world());
    if (in.get_key_down(unlockKeyCode)) {
        in.lock_state = engine::cursor_lock::none;
        in.cursor_visible = true;
    }
    // A modal or a click-based station has forced the cursor free: its clicks must not lock it.
    if (in.get_key_down(lockKeyCode) && !DemoMenu::ForceNotHideCursor) {
        in.lock_state = engine::cursor_lock::locked;
        in.cursor_visible = false;
    }
}
