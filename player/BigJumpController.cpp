/*
 * Runs a timed change of the walker's gravity, started by a button press or by a reward. A press
 * leads either straight to GetReward or to a video request, depending on the stored flag.
 * GetReward starts the countdown, the late update drains it, and DisableJump puts the gravity read
 * at start back.
 */
#include "player/BigJumpController.h"

#include "platform/storage/preferences.h"
#include "player/AdvancedWalkerController.h"
#include "player/PowerUpButton.h"

void BigJumpController::start() {
    _appodealAdsRewardedManager = engine::handle<AppodealAdsRewardedManager>(PowerUpButton::FindRewardedManager(world()));
    engine::object* player = world().find("Player");
    _advancedWalkerController =
        engine::handle<AdvancedWalkerController>(player ? player->get_component<AdvancedWalkerController>() : nullptr);
    // Read before a boost can begin; taken during one, it would make the lowered gravity
    // permanent.
    if (AdvancedWalkerController* walker = _advancedWalkerController.get()) defaultGravity = walker->gravity;
    bigJumpWasPressed = PowerUpButton::WasPressed(world(), PressedKey);
    PowerUpButton::Bind(bigJumpButton.get(), bigJumpWasPressed, jumpButtonredCircle, videoIcon, jumpButtonImage, *this,
                        [this] { OnPressShrekButton(); });
}

void BigJumpController::OnPressShrekButton() {
    if (jumpActive) return;
    // The stored flag decides, not the member, and GetReward sets both, so the free path closes
    // after one use.
    if (!PowerUpButton::WasPressed(world(), PressedKey))
        GetReward();
    else
        PowerUpButton::AskForVideo(_appodealAdsRewardedManager.get(), "bigJump");
}

void BigJumpController::GetReward() {
    jumpActive = true;
    if (AdvancedWalkerController* walker = _advancedWalkerController.get()) walker->gravity = PowerUpGravity;
    _timer = maxTime;
    PowerUpButton::SetActive(jumpButtonredCircle, false);
    PowerUpButton::SetActive(SpringParticles, true);
    PowerUpButton::SetActive(videoIcon, true);
    bigJumpWasPressed = true;
    engine::preferences::of(world()).set_string(PressedKey, "true");
}

void BigJumpController::late_update() {
    if (!jumpActive) return;
    _timer -= time().delta_time();
    // With 15 of 30 seconds left the image is half full; DisableJump refills it for the next use.
    if (engine::ui::image* image = jumpButtonImage.get()) image->set_fill_amount(_timer / maxTime);
    if (_timer <= 0) DisableJump();
}

void BigJumpController::DisableJump() {
    PowerUpButton::SetActive(SpringParticles, false);
    _timer = 0;
    jumpActive = false;
    if (engine::ui::image* image = jumpButtonImage.get()) image->set_fill_amount(1);
    if (AdvancedWalkerController* walker = _advancedWalkerController.get()) walker->gravity = defaultGravity;
}
