/*
 * Works out the hint afresh from the level's state after each frame's updates and writes it to the
 * label. It keeps no state of its own, so the text cannot fall behind the level's flags or
 * triggers.
 */
#include "challenge/cycle_tests/CircuitHint.h"

#include <string>
#include <utility>

#include "player/Player.h"
#include "shell/LocalText.h"

namespace {

const LocalText kShootFailed{"Shoot every bot that failed", "Стреляйте во всех, кто провалился",
                             "Başaramayan her botu vur"};
const LocalText kWatch{"Watch for bots that fail", "Следите, кто провалится", "Başaramayan botları izle"};
const LocalText kFinished{"Finished! Wait for the time to run out", "Готово! Дождитесь конца времени",
                          "Bitti! Sürenin dolmasını bekle"};
const LocalText kTimeUp{"Time is up", "Время вышло", "Süre doldu"};
const LocalText kPass{"Pass the test", "Пройдите испытание", "Testi geç"};
// Indexed like the `triggers` array in HintFor: entries 0 to 4 belong to tests 1 to 5 and entry 5
// to the final trigger. Change both together.
const LocalText kGoTo[6] = {
    {"Go to test 1: memory buttons", "Идите к испытанию 1: кнопки памяти", "Test 1'e git: hafıza düğmeleri"},
    {"Go to test 2: the stone bar", "Идите к испытанию 2: полоса с камнем", "Test 2'ye git: taş çubuğu"},
    {"Go to test 3: the clicker", "Идите к испытанию 3: кликер", "Test 3'e git: tıklama"},
    {"Go to test 4: the numbers", "Идите к испытанию 4: числа", "Test 4'e git: sayılar"},
    {"Go to test 5: the envelope bar", "Идите к испытанию 5: полоса с конвертом", "Test 5'e git: zarf çubuğu"},
    {"Run to the finish!", "Бегите к финишу!", "Bitişe koş!"},
};

// The order of the checks sets their priority. The guard's role comes first, since he has no tests
// to pass; a finished contestant keeps the "Finished!" line even after the time has run out; the
// triggers matter only while the contestant is still under way.
std::string HintFor(const CycleTestLevelController* l) {
    if (!l) return "";
    if (Player::PlayerIsSecurity) return (l->timerEnd ? kShootFailed : kWatch).Current();
    if (l->PlayerCompletedLevel) return kFinished.Current();
    if (l->timerEnd) return kTimeUp.Current();
    const engine::handle<engine::object>* triggers[] = {&l->TriggerTest1, &l->TriggerTest2, &l->TriggerTest3,
                                                        &l->TriggerTest4, &l->TriggerTest5, &l->FinalTrigger};
    // The first trigger switched on wins: if only TriggerTest3 is on, `i` is 2 and the hint reads
    // "Go to test 3: the clicker".
    for (int i = 0; i < 6; ++i)
        if (const engine::object* t = triggers[i]->get(); t && t->active_self()) return kGoTo[i].Current();
    return kPass.Current();
}

}  // namespace

void CircuitHint::late_update() {
    engine::ui::text* t = label.get();
    if (!t) return;
    std::string now = HintFor(level.get());
    // Compared with the label's own text, so a text that something else wrote there is replaced on
    // the next frame.
    if (now != t->get()) t->set(std::move(now));
}
