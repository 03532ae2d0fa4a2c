/*
 * Presses arrive through `OnClickEnvelope`, which only lowers the count and refreshes the label
 * and sound. Closing is left to the late update, which looks at the count once a frame, so the
 * station ends after the frame's presses have been handled.
 */
#include "challenge/cycle_tests/stations/EnvelopeGameController.h"

#include <string>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "shell/DemoMenu.h"

namespace {
constexpr int kNextTrigger = 4;
}

void EnvelopeGameController::start() {
    avatar = world().find("Player");
    if (const engine::object* o = world().find("CycleTestLevelController"))
        cycleTestLevelController = o->get_component<CycleTestLevelController>();
    if (const engine::object* o = world().find("ClickText")) ClickAmountsText = o->get_component<engine::ui::text>();
    UpdateClickAmountText();
    // Must come after the lookup above, which finds the avatar by name while it is still active;
    // the handle is what later shows it again.
    if (engine::object* a = avatar.get()) a->set_active(false);
    PressSound = object().get_component_in_children<engine::audio_source>();
    _demoMenu = world().find_component<DemoMenu>();
}

void EnvelopeGameController::OnClickEnvelope() {
    --needClicks;
    UpdateClickAmountText();
    if (engine::audio_source* s = PressSound.get()) {
        s->set_pitch(random().range(0.8f, 1.1f));
        s->play();
    }
}

void EnvelopeGameController::UpdateClickAmountText() {
    if (engine::ui::text* t = ClickAmountsText.get()) t->set(std::to_string(needClicks));
}

void EnvelopeGameController::late_update() {
    // Compared with zero rather than tested for equality, because two presses in one frame can
    // take the count from 1 to -1.
    if (needClicks > 0) return;
    if (engine::object* a = avatar.get()) a->set_active(true);
    // Also stops further late updates, so the steps below run once.
    object().set_active(false);
    CycleTestLevelController* level = cycleTestLevelController.get();
    if (level) {
        level->setTriggerTest(kNextTrigger);
        if (engine::audio_source* s = level->SuccessSound.get()) s->play();
    }
    if (DemoMenu* menu = _demoMenu.get()) menu->DisableForceShowCursor();
    engine::log("EnvelopeGameController: station passed");
}
