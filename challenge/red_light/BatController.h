#pragma once
// A baseball bat, held by the contestant player or by a red-light bot; its object's trigger
// volume is the bat's reach. Touching a bat pick-up (tagged "BatPrefabTag") takes the bat: the
// bat model shows and a bot then hunts "Player"-tagged objects. A bot with a bat swings at a
// player's "PlayerTrigger" (knocking the player over 0.5 s later) or at any other "Player"-tagged
// object it reaches; the player swings with `HitBat`, with or without a bat.
//
// A swing knocks over, 0.5 s later, the red-light bots in reach (one knock per collider in
// reach): body dynamic with an impulse of (0, 10, 20) in the victim's own frame, trigger
// "DropTrigger", agent off, and a rocket at each during red light in contestant mode. 2 s later
// every bot knocked over until then gets its agent and kinematic body back. Dead bots are neither
// knocked over nor set upright. A swing that hits someone uses the bat up; the holder counts as
// without a bat after any swing.
//
// Expects: `animator` with "BatTrigger", `BatMeshModel`, `isBot`, and for a bot's bat its
// `BotControllerScript`. Missing parts skip their steps.

#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class BotController;

class BatController : public engine::component, public engine::contact_listener {
public:
    engine::handle<engine::animator> animator;
    /// The bots in reach, in order of entry, one entry per entering collider.
    std::vector<engine::handle<BotController>> BotControllers;
    /// The bots knocked over and not yet set upright.
    std::vector<engine::handle<BotController>> BotControllersAddIsKinematic;
    bool isBot = false;
    /// The holder has a bat.
    bool RootForDamage = true;
    engine::handle<engine::object> BatMeshModel;
    engine::handle<BotController> BotControllerScript;

    /// No bat at first: model hidden (at creation, so that every start already sees it).
    void awake() override;
    void on_trigger_enter(engine::collider& other) override;
    void on_trigger_exit(engine::collider& other) override;

    /// The player's swing.
    void HitBat();
    engine::routine DamageBotsRoutine();
    /// The knock-back of the first active player, 0.5 s after a bot's swing at it.
    void DamagePlayer();
    void RootForDamageTrue() { RootForDamage = true; }
    /// A variant: pushes the holder's own body and stops every bot in reach, without rockets or
    /// recovery. Not used by the levels.
    void DamageBots();

private:
    void SetBatShown(bool shown);
    /// The level exists and its phase is red light.
    static bool IsRedLight(const engine::world& w);
};
