#pragma once
// The melee attack driver on a fighter's model, beside its animator: `MakeAttack` fires the
// animator's "attack" at most once per `timeReloadAttack`; the attack clip's events open and close
// the damage window of the owner's hit volumes and play the swing sound. On a desktop the left
// mouse button attacks for the driver of the user (`isPlayer`).

#include "platform/core/world.h"
#include "player/ArenaHooks.h"

namespace engine {
class animator;
class audio_source;
}  // namespace engine
class WithHealth;

class CharacterAttackController : public ArenaAttackHook {
public:
    engine::handle<WithHealth> owner;
    engine::handle<engine::animator> animator;
    float _timeAttack = 0;
    float timeReloadAttack = 1;
    engine::handle<engine::audio_source> AttackSound;

    void awake() override;
    void start() override;
    void update() override;
    void late_update() override;

    void MakeAttack() override;
    void SetCanDamage(bool canDamageValue);
    void SetCanDamageTrue() { SetCanDamage(true); }
    void SetCanDamageFalse() { SetCanDamage(false); }
    void PlayAttackSound();
};
