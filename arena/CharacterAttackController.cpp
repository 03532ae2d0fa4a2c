/*
 * Separates starting a swing from dealing damage. `MakeAttack`, called by the mouse or by a bot,
 * only fires the animator trigger; the clip then calls back through the events registered in
 * `awake`, and those open and close the damage flag on the owner's hit volumes. A swing whose clip
 * sends no such events therefore changes no flag.
 */
#include "arena/CharacterAttackController.h"

#include "arena/AttackTrigger.h"
#include "arena/WithHealth.h"
#include "platform/anim/animation_events.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "player/Player.h"

void CharacterAttackController::awake() {
    // The attack clip's events reach the driver through its object's event table.
    auto* events = object().get_component<engine::animation_events>();
    if (!events) events = &object().add_component<engine::animation_events>();
    // The string must match the event name in the clip exactly, or the callback is not reached.
    events->register_event("SetCanDamageTrue", *this, [this](const engine::animation_event&) { SetCanDamageTrue(); });
    events->register_event("SetCanDamageFalse", *this, [this](const engine::animation_event&) { SetCanDamageFalse(); });
    events->register_event("PlayAttackSound", *this, [this](const engine::animation_event&) { PlayAttackSound(); });
}

void CharacterAttackController::start() {
    animator = object().get_component<engine::animator>();
    // An owner assigned beforehand is kept; otherwise it is derived from the object's own
    // hierarchy.
    if (!owner) owner = AttackTrigger::RootFighter(object());
}

void CharacterAttackController::update() {
    if (isPlayer && !Player::_isMobile && engine::input_state::of(world()).get_mouse_button(0)) MakeAttack();
}

void CharacterAttackController::late_update() { _timeAttack += time().delta_time(); }

void CharacterAttackController::MakeAttack() {
    // The clock starts at 0, so the first attack also has to wait the full reload time. A refused
    // call does not restart the clock.
    if (_timeAttack < timeReloadAttack) return;
    _timeAttack = 0;
    if (engine::animator* a = animator.get()) a->set_trigger("attack");
}

void CharacterAttackController::SetCanDamage(bool canDamageValue) {
    const WithHealth* o = owner.get();
    if (!o) return;
    // The list is read at each call, so volumes replaced after a model change are covered as soon
    // as the owner lists them.
    for (const auto& h : o->ListAttackTriggers)
        if (AttackTrigger* t = h.get()) t->CanDamage = canDamageValue;
}

void CharacterAttackController::PlayAttackSound() {
    if (engine::audio_source* s = AttackSound.get()) s->play();
}
