/*
 * Drives the stone station from opening to closing by delayed calls. A press goes from update to
 * OnClickSlider, which stops the bar and schedules its restart; a pass also runs EndStoneGame,
 * which schedules EndGame for three seconds later.
 */
#include "challenge/cycle_tests/stations/StoneGameController.h"

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kReplaceTimes[] = {0.5f, 1.0f, 1.5f, 2.0f};
constexpr float kAfterStop = 3.0f;
}  // namespace

void StoneGameController::start() {
    // Must precede StartStoneGame, which uses the avatar, level, place and camera handles.
    TakeReferences();
    StartStoneGame();
    dropSound = object().get_component_in_children<engine::audio_source>();
}

void StoneGameController::update() {
    if (PointerPressed()) OnClickSlider();
}

void StoneGameController::on_trigger_enter(engine::collider& other) {
    if (other.object().name() == "Player") StartStoneGame();
}

void StoneGameController::StartStoneGame() {
    SetAvatarTrigger("idleStone");
    Freeze();
    SetUserToPlace();
    sliderActive = true;
    SetCamera(true);
    SetShown(Stone1, true);
    SetShown(Stone2, true);
    for (float t : kReplaceTimes) invoke(&SliderStation::SetUserToPlace, t);
}

void StoneGameController::OnClickSlider() {
    // StopBar clears the flag, so further presses are ignored until a restart or a new opening
    // sets it.
    if (!sliderActive) return;
    if (StopBar()) EndStoneGame();
    invoke(&SliderStation::RestartStoneGame, kAfterStop);
}

void StoneGameController::EndStoneGame() {
    SetAvatarTrigger("idle");
    sliderActive = false;
    CycleTestLevelController* level = cycleTestLevelController.get();
    if (level) level->setTriggerTest(3);
    invoke(&StoneGameController::EndGame, kAfterStop);
    if (level)
        if (engine::audio_source* s = level->SuccessSound.get()) s->play();
}

void StoneGameController::EndGame() {
    // Placed once more before control returns to the player.
    SetUserToPlace();
    Release();
    object().set_active(false);
    SetCamera(false);
    SetShown(Stone1, false);
    SetShown(Stone2, false);
}
