/*
 * Rebuilds the prompt from the station's counters in each late update and compares it with the
 * label, so the station need not report a change.
 */
#include "challenge/cycle_tests/stations/MemoryPrompt.h"

#include <string>
#include <utility>

#include "shell/LocalText.h"

namespace {

const LocalText kWatch{"Watch the left panel...", "Смотрите на левую панель...", "Sol paneli izleyin..."};
const LocalText kRepeat{"Repeat it on the right: ", "Повторите справа: ", "Sağda tekrarlayın: "};

std::string PromptFor(const PurpleGameButtonsController* m) {
    if (!m) return "";
    const std::string done =
        "  (" + std::to_string(m->completedLevelsCount) + "/" + std::to_string(m->ExampleLamps.size()) + ")";
    if (m->GenerateCombinantionActive) return kWatch.Current() + done;
    // With three lamps, one round done and two of three presses accepted, this gives "Repeat it on
    // the right: 2/3  (1/3)" in English.
    return kRepeat.Current() + std::to_string(m->NumbersCombinationsFromPlayer.size()) + "/" +
           std::to_string(m->NumbersCombinations.size()) + done;
}

}  // namespace

void MemoryPrompt::late_update() {
    engine::ui::text* t = label.get();
    if (!t) return;
    std::string now = PromptFor(station.get());
    if (now != t->get()) t->set(std::move(now));
}
