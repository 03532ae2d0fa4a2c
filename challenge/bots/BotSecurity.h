#pragma once
// A guard bot. On request it turns about the vertical axis towards the point where its target
// stood at the request, fires its animator's "shoot" trigger after a random 0 to 2 s, and kills
// its victim on the shot animation's `ShowShootEffect` event; the `ShootEnd` event puts it back
// in its rest pose and frees it. Its object's forward axis ends up pointing from the aim point
// to the guard, so the model (a child carrying the animator and `BotAnimations`) faces the
// object's backward direction.
//
// Level controllers pick guards whose `ShootActive` is clear, set the victim (`FailedBot`, or
// `BotCycleTests` in the cycle-test level) and call `InitShootToPoint`. A request to a busy guard
// replaces its aim point and fires one more "shoot". Empty victims, animator, effect or sound skip
// their steps; a victim that died meanwhile is not killed again.

#include <optional>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"

class BotCommon;

class BotSecurity : public engine::component {
public:
    /// The contestant player object (the first `PlayerBasic`, inactive included).
    engine::handle<engine::object> PlayerTarget;
    /// The rest pose: world Euler angles at the start.
    engine::vec3 InitEulers{0};
    /// The world point being aimed at; empty while idle.
    std::optional<engine::vec3> toLookPos;
    engine::handle<engine::animator> _animator;
    engine::handle<engine::particle_system> MuzzleEffect;
    bool ShootActive = false;
    /// The cycle-test level's victim (a circuit bot), killed by its `OnGuardBotShot`.
    engine::handle<BotCommon> BotCycleTests;
    /// The door-rooms level's victim.
    engine::handle<BotCommon> FailedBot;
    /// The source on the child "shootSound".
    engine::handle<engine::audio_source> ShootSound;

    void start() override;
    /// Turns towards the aim point while there is one.
    void late_update() override;

    /// Aims at where `target` stands now and schedules the shot. A null target is refused (log).
    void InitShootToPoint(engine::object* target);
    /// The delayed shot: the trigger "shoot".
    void InitShootToPointInvoke();
    /// Aims at the contestant player.
    void InvokeShotToPlay();
    /// The shot itself: flash, sound at a pitch of 0.9 to 1.1, and the victim's death.
    void ShowMuzzleEffect();
    /// Back to the rest pose, trigger "idle", free, victims cleared.
    void ShootEnd();
};
