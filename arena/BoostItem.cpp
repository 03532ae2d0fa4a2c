/*
 * Turns trigger contacts and a countdown into a timed effect on the player. Entering the zone only
 * asks the modal to open; the boost itself begins when `ActivateTimer` is called, and
 * `late_update` counts it down to its end. Both ends of a boost go through `SetBoost`, which first
 * switches the zone's own objects and then the multiplier shared with other zones.
 */
#include "arena/BoostItem.h"

#include "arena/BoostsController.h"
#include "arena/WithHealth.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "player/AdvancedWalkerController.h"

namespace {
constexpr float kSpeedBoost = 1.4f;

// The user's body; the hit volumes on the user's limbs are triggers and do not count.
WithHealth* UserOf(engine::collider& c) {
    if (c.is_trigger) return nullptr;
    auto* h = c.object().root().get_component<WithHealth>();
    return h && h->isPlayer ? h : nullptr;
}
}  // namespace

void BoostItem::start() {
    if (engine::object* player = world().find("Player")) {
        PlayerWithHealth = player->get_component<WithHealth>();
        playerWalker = player->get_component<AdvancedWalkerController>();
    }
    if (engine::object* modal = world().find("BoostsController")) boostsController = modal->get_component<BoostsController>();
    // Puts the indicator, the extra object and the multiplier into the off state, unless another
    // zone already runs the same boost.
    SetBoost(false);
}

void BoostItem::late_update() {
    const float dt = time().delta_time();
    lastOrderTransformTime += dt;
    // The reopen clock above must advance before this return, because it also counts while no
    // boost runs.
    if (_timer <= 0) return;
    _timer -= dt;
    // With 30 of 120 s left the fill is 0.25.
    if (engine::ui::image* i = IndicatorBoostImage.get()) i->set_fill_amount(_timer / boostTime);
    if (_timer <= 0) {
        _timer = 0;
        SetBoost(false);
    }
}

void BoostItem::on_trigger_enter(engine::collider& other) {
    // The comparison is strict, so an entry at exactly 3 s is still refused. Only an accepted
    // entry restarts the clock; refused ones do not prolong the wait.
    if (!UserOf(other) || lastOrderTransformTime <= ReopenSeconds) return;
    lastOrderTransformTime = 0;
    if (BoostsController* modal = boostsController.get()) modal->ShowBootsModal(*this);
}

void BoostItem::on_trigger_exit(engine::collider& other) {
    if (!UserOf(other)) return;
    if (BoostsController* modal = boostsController.get()) modal->HideBootsModal();
}

void BoostItem::ActivateTimer() {
    // The time is set, not added: activating with 50 s left gives 120 s, not 170.
    _timer = boostTime;
    SetBoost(true);
}

bool BoostItem::SameBoostRunsElsewhere() const {
    for (const BoostItem* b : world().find_components<BoostItem>(true))
        if (b != this && b->BoostName == BoostName && b->Running()) return true;
    return false;
}

void BoostItem::SetBoost(bool on) {
    if (engine::ui::image* i = IndicatorBoostImage.get()) i->object().set_active(on);
    // These two objects belong to this zone alone, so they are switched before the check for other
    // zones.
    if (engine::object* extra = ItemToActivate.get()) extra->set_active(on);
    // Another zone's running boost of the same kind keeps its effect.
    if (!on && SameBoostRunsElsewhere()) return;
    if (BoostName == "power2x") {
        if (WithHealth* h = PlayerWithHealth.get()) h->DamageMultiplier = on ? 2 : 1;
    } else if (BoostName == "speed2x") {
        if (AdvancedWalkerController* w = playerWalker.get()) w->speedMultipler = on ? kSpeedBoost : 1.0f;
    }
}
