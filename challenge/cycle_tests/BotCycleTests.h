#pragma once
// The circuit bot of the cycle-test level: a contestant bot (BotCommon) whose nav agent walks
// "BotWrapper" through the waypoints under its child "points" (at most six, in hierarchy order).
// It walks to waypoint 0, waits there, walks to waypoint 1 and so on; the wait before the leg to
// waypoint k is `timeToTest[k]` whole seconds (7-19 for 1, 8-16 for 2, 5-14 for 3 to 5, drawn
// at the start). Within 1.5 units of a waypoint it counts as arrived (trigger "idle"); at the
// last one it does not wait but is moved behind the finish and walks to another point there
// (`completedCycle`). A dead bot (its own OnDie or the base's) stops where it is: its agent is
// switched off.
//
// Without "points" it has no circuit and does nothing; without "BotWrapper", an agent or the
// level controller the steps that use them are skipped.

#include <array>
#include <cstdint>
#include <vector>

#include "challenge/bots/BotCommon.h"
#include "platform/nav/nav_agent.h"

class CycleTestLevelController;

class BotCycleTests : public BotCommon {
public:
    std::int32_t currentPointIndex = 0;
    /// At most six; more are cut off at the start (logged).
    std::vector<engine::handle<engine::object>> points;
    /// The first agent on the bot or its children.
    engine::handle<engine::nav_agent> agent;
    float stayTimer = 0;
    bool stayOnPlace = false;
    engine::handle<engine::object> BotWrapper;
    /// Entry k: the wait in seconds before the leg to waypoint k (entry 0 is unused).
    std::array<std::int32_t, 6> timeToTest{};
    bool completedCycle = false;
    engine::handle<CycleTestLevelController> _cycleTestLevelController;
    /// Shot by a guard bot (OnDie below). Kept apart from the base's `isDie`, which the guard
    /// player's shot sets.
    bool isDie = false;

    /// The BotCommon set-up, the waits, the parts, and the walk to waypoint 0.
    void start() override;
    void late_update() override;

    /// Fails the bot (BotCommon::OnFailedBot) after `time` seconds.
    void InvokeBotFail(float time);
    /// Behind the finish: the agent is moved there and sent to another point there.
    void OnFinishTrigger();
    /// A guard bot's shot: dead, trigger "die", and the walk ends there.
    void OnDie() {
        isDie = true;
        if (engine::nav_agent* a = agent.get()) a->set_enabled(false);
        if (engine::animator* a = _animator.get()) a->set_trigger("die");
        engine::logf("BotCycleTests '", object().name(), "': shot");
    }
    void OnGuardBotShot() override { OnDie(); }

    bool IsDead() const { return isDie || BotCommon::isDie; }
};
