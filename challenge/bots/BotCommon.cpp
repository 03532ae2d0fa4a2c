/*
 * Carries a contestant from set-up through failure to death. The link to the kill order is the
 * handle filled by InvokeStart: while it is empty, a failure only sets its flag, and a death skips
 * the report but still runs its other steps.
 */
#include "challenge/bots/BotCommon.h"

#include "challenge/bots/SecurityController.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/outline.h"
#include "player/Player.h"

namespace {
constexpr float kKillOrderLookupDelay = 0.1f;
}

void BotCommon::start() {
    _animator = object().get_component_in_children<engine::animator>();
    BotNumber = random().range(0, 1000);
    HideOutline();
    invoke(&BotCommon::InvokeStart, kKillOrderLookupDelay);
}

void BotCommon::InvokeStart() {
    if (!Player::PlayerIsSecurity) return;
    _securityController = world().find_component<SecurityController>(true);
}

void BotCommon::OnFailedBot() {
    if (isDie) return;
    BotFailed = true;
    if (SecurityController* order = _securityController.get()) {
        order->MakeKillPlayerMessage(BotNumber);
        ShowOutline();
    }
}

void BotCommon::OnDie() {
    if (isDie) return;
    // Set before the hook and the kill order are called, so a call back into OnDie or OnFailedBot
    // from either returns at once.
    isDie = true;
    if (engine::animator* a = _animator.get()) a->set_trigger("die");

    OnDieOnGlassBridge();

    if (SecurityController* order = _securityController.get()) order->OnDieBot(BotNumber);

    engine::nav_agent* agent = object().get_component<engine::nav_agent>();
    // The bot's own agent is preferred; the children are searched only when it has none.
    if (!agent) agent = object().get_component_in_children<engine::nav_agent>();
    if (agent) agent->set_enabled(false);

    if (auto* box = object().get_component<engine::box_collider>()) box->set_enabled(false);
    HideOutline();
}

void BotCommon::ShowOutline() { SetOutline(true); }
void BotCommon::HideOutline() { SetOutline(false); }

void BotCommon::SetOutline(bool on) {
    for (engine::outline* o : object().get_components_in_children<engine::outline>(true)) o->set_enabled(on);
}
