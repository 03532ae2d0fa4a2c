/*
 * Sorts what enters the zone into runner or player. A live, unfailed bot goes to the level
 * controller that start looks up; without one its arrival goes unrecorded. A player needs no
 * controller.
 */
#include "challenge/red_light/WinnerBlockTrigger.h"

#include "challenge/bots/BotCommon.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "platform/physics/collider.h"
#include "player/Player.h"

void WinnerBlockTrigger::start() { _redLightController = world().find_component<RedLightController>(true); }

void WinnerBlockTrigger::on_trigger_enter(engine::collider& other) {
    engine::object& o = other.object();
    if (BotCommon* bot = o.get_component<BotCommon>(); bot && !bot->BotFailed) {
        // A bot that died on its way (its body lies in the zone) has not finished.
        const BotController* runner = o.get_component<BotController>();
        if (bot->isDie || (runner && runner->DieBotVariable)) return;
        if (RedLightController* level = _redLightController.get()) {
            // Recorded first, so the check that follows runs with this bot already added.
            level->AddCompletedLevelBot(bot);
            level->CheckCompletedLevelSecurity();
        }
        return;
    }
    // A failed bot falls through to here as well, and passes without effect unless it carries a
    // Player component.
    if (Player::PlayerIsSecurity) return;
    if (Player* p = o.get_component<Player>()) p->ShowWinEffectGreenLight();
}
