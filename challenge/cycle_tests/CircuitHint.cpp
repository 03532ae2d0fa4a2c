#include "challenge/cycle_tests/CircuitHint.h"

#include <string>
#include <utility>

#include "player/Player.h"

namespace {

std::string HintFor(const CycleTestLevelController* l) {
    if (!l) return "";
    if (Player::PlayerIsSecurity) return l->timerEnd ? "Shoot every bot that failed" : "Watch for bots that fail";
    if (l->PlayerCompletedLevel) return "Finished! Wait for the time to run out";
    if (l->timerEnd) return "Time is up";
    const engine::handle<engine::object>* triggers[] = {&l->TriggerTest1, &l->TriggerTest2, &l->TriggerTest3,
                                                        &l->TriggerTest4, &l->TriggerTest5, &l->FinalTrigger};
    const char* names[] = {"Go to test 1: memory buttons",   "Go to test 2: the stone bar",
                           "Go to test 3: the clicker",      "Go to test 4: the numbers",
                           "Go to test 5: the envelope bar", "Run to the finish!"};
    for (int i = 0; i < 6; ++i)
        if (const engine::object* t = triggers[i]->get(); t && t->active_self()) return names[i];
    return "Pass the test";
}

}  // namespace

void CircuitHint::late_update() {
    engine::ui::text* t = label.get();
    if (!t) return;
    std::string now = HintFor(level.get());
    if (now != t->get()) t->set(std::move(now));
}
