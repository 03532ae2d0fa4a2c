/*
 * Runs the envelope version of the slider station on top of the shared `SliderStation` steps.
 * Opening happens at the start and again when "Player" enters the collider; after that each
 * pointer press tries to stop the bar, and the result decides which delayed call follows, closing
 * or another run.
 */
#include "challenge/cycle_tests/stations/EnvelopeFlipGameController.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/physics/collider.h"

namespace {
// Seconds after opening at which the avatar is placed again.
constexpr float kReplaceTimes[] = {0.5f, 1.0f};
constexpr float kAfterStop = 3.0f;
constexpr int kFinishTrigger = 99;
}  // namespace

void EnvelopeFlipGameController::start() {
    TakeReferences();
    StartStoneGame();
    dropSound = object().get_component_in_children<engine::audio_source>();
}

void EnvelopeFlipGameController::update() {
    if (PointerPressed()) OnClickSlider();
}

void EnvelopeFlipGameController::on_trigger_enter(engine::collider& other) {
    if (other.object().name() == "Player") StartStoneGame();
}

void EnvelopeFlipGameController::StartStoneGame() {
    SetAvatarTrigger("idleEnvelope");
    SetCamera(true);
    Freeze();
    SetUserToPlace();
    sliderActive = true;
    SetShown(Envelopes1, true);
    SetShown(Envelopes2, true);
    for (float t : kReplaceTimes) invoke(&SliderStation::SetUserToPlace, t);
}

void EnvelopeFlipGameController::OnClickSlider() {
    // Presses count only between opening and `EndGame`, unless the base class changes the flag.
    if (!sliderActive) return;
    if (StopBar())
        invoke(&EnvelopeFlipGameController::EndGame, kAfterStop);
    else
        invoke(&SliderStation::RestartStoneGame, kAfterStop);
}

void EnvelopeFlipGameController::EndGame() {
    SetAvatarTrigger("idle");
    sliderActive = false;
    SetShown(Envelopes1, false);
    SetShown(Envelopes2, false);
    // The method runs on after its object is switched off, so the avatar is still placed and
    // released below.
    object().set_active(false);
    SetUserToPlace();
    Release();
    CycleTestLevelController* level = cycleTestLevelController.get();
    // Checked only after the release, so the avatar is freed even without a level controller.
    if (!level) return;
    level->setTriggerTest(kFinishTrigger);
    if (engine::audio_source* s = level->SuccessSound.get()) s->play();
}
