#pragma once
// The base of every challenge contestant bot: a display number (0 to 999, not unique), the flags
// "failed" (broke the level's rule) and "dead", the outline that marks a failed bot for the
// guard, and the common failure and death steps. Levels put it beside their own bot controller
// or derive their bot from it (a derived bot calls BotCommon::start() first in its own start).
//
// In guard mode (`Player::PlayerIsSecurity`) the bot takes the scene's kill order 0.1 s after it
// starts; a failure then queues its number and outlines it. Both flags are set once and never
// cleared: a dead bot ignores a failure, and a second death does nothing. Missing parts (the
// animator, the agent, the box collider, the kill order) skip the steps that use them.

#include <cstdint>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "player/ShotTarget.h"

class SecurityController;

class BotCommon : public engine::component, public ShotTarget {
public:
    bool isDie = false;
    /// The first animator on the bot or its active children, taken at the start.
    engine::handle<engine::animator> _animator;
    bool BotFailed = false;
    std::int32_t BotNumber = 0;
    /// The kill order; only in guard mode, from 0.1 s after the start.
    engine::handle<SecurityController> _securityController;

    /// Animator, number, outline off, and the delayed look-up of the kill order.
    void start() override;
    /// The delayed part of the set-up: the kill order in guard mode.
    void InvokeStart();

    /// The bot broke the level's rule: flagged and, in guard mode, queued and outlined.
    void OnFailedBot();
    /// The bot dies: trigger "die", agent and box collider off, outline off, kill order told.
    void OnDie();

    /// A guard bot's shot at this bot as its circuit victim: the death of the bot's own kind
    /// (a circuit bot's own OnDie; the common OnDie otherwise).
    virtual void OnGuardBotShot() { OnDie(); }

    /// The player's shot: dead and failed as flagged; a shot that counts runs the common OnDie.
    bool IsDeadForShot() const override { return isDie; }
    bool FailedForShot() const override { return BotFailed; }
    void DieByShot() override { BotCommon::OnDie(); }

    /// Every outline on the bot and its children, inactive ones included, on or off.
    void ShowOutline();
    void HideOutline();

protected:
    /// The glass-bridge part of a death, run by OnDie right after the "die" trigger; the
    /// glass-bridge bot fills it in.
    virtual void OnDieOnGlassBridge() {}

private:
    void SetOutline(bool on);
};
