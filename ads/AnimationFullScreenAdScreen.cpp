/*
 * Holds game time at zero while the countdown is up; `stoppedTime` records that this screen still
 * owes the restart, so `on_disable` touches the time scale only when nothing else here has
 * restored it.
 */
#include "ads/AnimationFullScreenAdScreen.h"

#include "ads/yandex.h"
#include "platform/anim/property_animation.h"

void AnimationFullScreenAdScreen::on_enable() {
    time().set_time_scale(0);
    stoppedTime = true;
    if (auto* countdown = object().get_component<engine::property_animation>()) countdown->restart();
}

void AnimationFullScreenAdScreen::on_disable() {
    if (stoppedTime) time().set_time_scale(1);
    stoppedTime = false;
}

void AnimationFullScreenAdScreen::ShowFullScreenAdTimer2() {
    yandex* hub = world().find_component<yandex>(true);
    if (hub && hub->CheckCanShowAdFromTimer()) hub->AnimatorShowSmallNew();
    time().set_time_scale(1);
    // Cleared before the object is switched off, so that `on_disable` finds nothing left to
    // restore.
    stoppedTime = false;
    object().set_active(false);
}
