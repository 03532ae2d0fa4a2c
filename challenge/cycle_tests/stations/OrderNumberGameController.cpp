/*
 * Judges a countdown of button presses by two counters. Item clicks arrive in OnClickButton, which
 * either advances the counters or has RestartGame clear them, show the labels and shuffle the
 * buttons. A finished countdown also restarts, then counts as a run, and
 * UpateVisualCompletedLevels turns that count into hidden marks and, at two, the end of the
 * station.
 */
#include "challenge/cycle_tests/stations/OrderNumberGameController.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/ui/text.h"
#include "shell/DemoMenu.h"

namespace {
constexpr int kFirstNumber = 5;
constexpr int kLastNumber = 1;
constexpr int kNextTrigger = 5;
constexpr int kOrderPlaces = 6;  // sibling places 0 to 5

void HideRedCircle(const engine::handle<engine::object>& mark) {
    if (const engine::object* m = mark.get())
        if (engine::object* circle = m->find_child("redCircle")) circle->set_active(false);
}

/// The element that a label belongs to in the layout: the wrapper's child that holds it (the
/// label's own object when it sits directly under the wrapper, or is the wrapper).
engine::object& LayoutElement(engine::object& label, const engine::object& wrapper) {
    // Climbs until the parent is the wrapper, since moving a label nested inside its button would
    // reorder only the button's own children.
    engine::object* o = &label;
    while (o != &wrapper && o->parent() && o->parent() != &wrapper) o = o->parent();
    return *o;
}
}  // namespace

void OrderNumberGameController::start() {
    if (const engine::object* o = world().find("CycleTestLevelController"))
        cycleTestLevelController = o->get_component<CycleTestLevelController>();
    avatar = world().find("Player");
    if (engine::object* a = avatar.get()) a->set_active(false);
    RestartGame();
    PressSound = object().get_component_in_children<engine::audio_source>();
    _demoMenu = world().find_component<DemoMenu>();
}

void OrderNumberGameController::RestartGame() {
    amountSuccessClics = 0;
    lastClickedNumber = 0;
    const engine::object* wrapper = world().find("orderNumbersWrapper");
    if (!wrapper) return;
    for (engine::ui::text* label : wrapper->get_components_in_children<engine::ui::text>()) {
        label->set_enabled(true);
        // Places are drawn independently, so two elements can draw the same one; the final order
        // comes from the moves taken in turn.
        LayoutElement(label->object(), *wrapper).set_sibling_index(random().range(0, kOrderPlaces));
    }
}

void OrderNumberGameController::OnClickButton(std::int32_t numberButton) {
    if (engine::audio_source* s = PressSound.get()) {
        s->set_pitch(random().range(0.8f, 1.1f));
        s->play();
    }
    if (numberButton == kFirstNumber && amountSuccessClics == 0) {
        amountSuccessClics = 1;
        lastClickedNumber = kFirstNumber;
        return;
    }
    // After 5, a press of 4 fits because 4 + 1 is 5. A second 5 gives 6, and a first press of 4
    // gives 5 against a stored 0, so both restart the run.
    if (numberButton + 1 != lastClickedNumber) {
        RestartGame();
        return;
    }
    ++amountSuccessClics;
    lastClickedNumber = numberButton;
    if (numberButton != kLastNumber) return;
    RestartGame();
    ++completedLevels;
    UpateVisualCompletedLevels();
}

void OrderNumberGameController::UpateVisualCompletedLevels() {
    if (completedLevels == 1) HideRedCircle(LevelStatus1);
    // Equality, not a minimum: the closing steps run when the count reaches 2 and not for a higher
    // count.
    if (completedLevels != 2) return;
    HideRedCircle(LevelStatus2);
    object().set_active(false);
    if (engine::object* a = avatar.get()) a->set_active(true);
    if (CycleTestLevelController* level = cycleTestLevelController.get()) {
        level->setTriggerTest(kNextTrigger);
        if (engine::audio_source* s = level->SuccessSound.get()) s->play();
    }
    if (DemoMenu* menu = _demoMenu.get()) menu->DisableForceShowCursor();
    engine::log("OrderNumberGameController: station passed");
}
