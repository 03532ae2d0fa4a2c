/*
 * Raises one event from two sources, a polled key and a direct call.
 */
#include "shell/TestFile.h"

#include "platform/input/input_state.h"

void TestFile::update() {
    if (engine::input_state::of(world()).get_key_down(engine::key_code::b)) EventReload.invoke();
}

void TestFile::ReloadScene() { EventReload.invoke(); }
