#include "player/MouseCursorLock.h"

#include "platform/input/input_state.h"
#include "platform/ui/event_system.h"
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

bool MouseCursorLock::MenuOpen() {
    if (!_demoMenu)
        if (engine::object* o = world().find("DemoControls")) _demoMenu = o->get_component<DemoMenu>();
    const DemoMenu* menu = _demoMenu.get();
    return menu && menu->MenuShown();
}

void MouseCursorLock::update() {
    engine::input_state& in = engine::input_state::of(world());
    if (in.get_key_down(unlockKeyCode)) {
        in.lock_state = engine::cursor_lock::none;
        in.cursor_visible = true;
    }
    // A modal or a click-based station has forced the cursor free, or the in-level menu is open:
    // their clicks must not lock it, and neither must any click on the UI.
    if (in.get_key_down(lockKeyCode) && !DemoMenu::ForceNotHideCursor && !MenuOpen() &&
        !engine::ui::pointer_over_ui(world())) {
        in.lock_state = engine::cursor_lock::locked;
        in.cursor_visible = false;
    }
}
