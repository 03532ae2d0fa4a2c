/*
 * A latch keeps the prompt off even if the result object is hidden again later.
 */
#include "challenge/cycle_tests/stations/PromptUntilPassed.h"

void PromptUntilPassed::late_update() {
    const engine::object* shown = passed.get();
    if (!done_ && shown && shown->active_self()) done_ = true;
    if (engine::object* p = prompt.get(); done_ && p && p->active_self()) p->set_active(false);
}
