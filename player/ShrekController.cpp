/*
 * Lends the player a second model and animator for a limited time. A press either calls
 * `GetReward` directly or asks for a video, and `GetReward` is the single place where the power-up
 * begins. From there `late_update` runs `_timer` down while `shrekActive` is set, and
 * `DisableShrek` puts the first model, its animator and the full button image back.
 */
#include "player/ShrekController.h"

#include "platform/anim/animator.h"
#include "platform/storage/preferences.h"
#include "player/AnimationControl.h"
#include "player/PowerUpButton.h"

namespace {
// Passes `true` to search inactive objects too: `GetReward` asks for the second model's animator
// before `ActivateShrek` has shown that model.
engine::handle<engine::animator> AnimatorOf(const engine::handle<engine::object>& model) {
    engine::object* o = model.get();
    return engine::handle<engine::animator>(o ? o->get_component_in_children<engine::animator>(true) : nullptr);
}
}  // namespace

void ShrekController::start() {
    _appodealAdsRewardedManager = engine::handle<AppodealAdsRewardedManager>(PowerUpButton::FindRewardedManager(world()));
    engine::object* player = world().find("Player");
    _animationControl = engine::handle<AnimationControl>(player ? player->get_component<AnimationControl>() : nullptr);
    shrekWasPressed = PowerUpButton::WasPressed(world(), PressedKey);
    PowerUpButton::Bind(shrekButton.get(), shrekWasPressed, shrekButtonredCircle, videoIcon, shrekButtonredImage, *this,
                        [this] { OnPressShrekButton(); });
}

void ShrekController::OnPressShrekButton() {
    if (shrekActive) return;
    // Decides by the stored flag, not by `shrekWasPressed`, which is only a copy.
    if (!PowerUpButton::WasPressed(world(), PressedKey))
        GetReward();
    else
        PowerUpButton::AskForVideo(_appodealAdsRewardedManager.get(), "shrek");
}

void ShrekController::GetReward() {
    // Sets the full time instead of adding to what is left.
    _timer = maxTime;
    PowerUpButton::SetActive(shrekButtonredCircle, false);
    PowerUpButton::SetActive(videoIcon, true);
    shrekWasPressed = true;
    engine::preferences::of(world()).set_string(PressedKey, "true");
    if (AnimationControl* control = _animationControl.get()) control->animator = AnimatorOf(Shrek);
    shrekActive = true;
    // `maxTime` has to stay above this delay. `DisableShrek` does not cancel the pending call, so
    // a shorter run would end first and the second model would then appear and stay.
    invoke(&ShrekController::ActivateShrek, ModelSwitchDelay);
}

void ShrekController::ActivateShrek() {
    PowerUpButton::SetActive(Shrek, true);
    PowerUpButton::SetActive(BasicPlayer, false);
}

void ShrekController::late_update() {
    if (!shrekActive) return;
    _timer -= time().delta_time();
    // With 30 s left of 120 the image is a quarter full. The last frame may pass a value just
    // below zero, and `DisableShrek` then sets it back to 1.
    if (engine::ui::image* image = shrekButtonredImage.get()) image->set_fill_amount(_timer / maxTime);
    if (_timer <= 0) DisableShrek();
}

void ShrekController::DisableShrek() {
    PowerUpButton::SetActive(Shrek, false);
    PowerUpButton::SetActive(BasicPlayer, true);
    _timer = 0;
    shrekActive = false;
    if (AnimationControl* control = _animationControl.get()) control->animator = AnimatorOf(BasicPlayer);
    if (engine::ui::image* image = shrekButtonredImage.get()) image->set_fill_amount(1);
}
