/*
 * Passes two animation events on to the guard component of the parent object. The guard is looked
 * up at each event instead of being stored, so a model moved under another parent reports to the
 * new one.
 */
#include "challenge/bots/BotAnimations.h"

#include "challenge/bots/BotSecurity.h"
#include "platform/anim/animation_events.h"

void BotAnimations::awake() {
    auto* table = object().get_component<engine::animation_events>();
    if (!table) table = &object().add_component<engine::animation_events>();
    table->register_event("ShowShootEffect", *this, [this](const engine::animation_event&) { ShowShootEffect(); });
    table->register_event("ShootEnd", *this, [this](const engine::animation_event&) { ShootEnd(); });
}

BotSecurity* BotAnimations::Guard() const {
    // A model without a parent also gives nullptr.
    engine::object* parent = object().parent();
    return parent ? parent->get_component<BotSecurity>() : nullptr;
}

void BotAnimations::ShowShootEffect() {
    if (BotSecurity* guard = Guard()) guard->ShowMuzzleEffect();
}

void BotAnimations::ShootEnd() {
    if (BotSecurity* guard = Guard()) guard->ShootEnd();
}
