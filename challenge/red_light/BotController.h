#pragma once
// A red-light contestant bot on a navigation agent. During green light it runs, every physics
// step, towards its target: a bat pick-up to take, a "Player"-tagged object to hit once it holds
// a bat, or else its own place on the finish line (the finish object's x and y, and a z drawn
// between -12 and 55 at the start). At each red light it rolls 0 to 99: above 9 it stops for the
// phase; otherwise it fails (a rocket in contestant mode, the kill order in guard mode) and keeps
// running. A finished or dead bot takes no part in the roll. In guard mode it runs at 3 units per
// second and looks for bats and players within 5 units (else 20).
//
// Expects on its object a `BotCommon`, a navigation agent, a rigid body and a box collider, and
// its bat (`BatController`) on a child; `FinishObject` and `BotAnimator` come with the scene
// (bool "RunBot", triggers "DieBot" and "DropTrigger"). Missing parts skip the steps that use
// them. A bot dies once: a second rocket or shot changes nothing.

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "player/ShotTarget.h"

class BatController;
class BotCommon;
class RedLightController;

class BotController : public engine::component, public ShotKillListener {
public:
    engine::handle<::RedLightController> RedLightController;
    engine::handle<engine::object> FinishObject;
    engine::handle<engine::animator> BotAnimator;
    engine::handle<engine::nav_agent> agent;
    engine::handle<engine::object> targetPosition;
    engine::handle<::BatController> BatController;
    /// The z of this bot's place on the finish line.
    float RandomForFinish = 0;
    bool DieBotVariable = false;
    engine::handle<BotCommon> _botCommon;

    void start() override;
    /// The running step.
    void fixed_update() override;

    /// Chooses the target: with a bat the nearest-listed "Player"-tagged object, without one a
    /// bat pick-up, else the finish.
    void FindTarget();
    /// The red-light roll: stop, or fail.
    void RedModeStart();
    /// Death: agent off, body kinematic without gravity, box collider a trigger, object gone 20 s
    /// later, controller off, trigger "DieBot", then the level's win check. Only the first call counts.
    void DieBot();
    /// The guard's shot killed this bot: it dies as by a rocket.
    void OnKilledByShot() override { DieBot(); }
    void RunForFinish();
    /// Guard mode: the agent runs at 3 units per second.
    void SetupBot();

    /// Dead by this level's death or by the common one.
    bool IsDead() const;
};
