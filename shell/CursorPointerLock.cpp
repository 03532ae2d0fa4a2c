/*
 * Writes the cursor state anew at every physics step, so a change made elsewhere lasts only until
 * the next one.
 */
#include "shell/CursorPointerLock.h"

#include "platform/input/input_state.h"
#include "shell/DemoMenu.h"

void CursorPointerLock::fixed_update() {
    engine::input_state& in = engine::input_state::of(world());
    in.lock_state = CursorLock ? engine::cursor_lock::locked : engine::cursor_lock::none;
    in.cursor_visible = !CursorLock;
    DemoMenu::ForceNotHideCursor = true;
}
