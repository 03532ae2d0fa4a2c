/*
 * Turns a player's fall into one of two results: contestant mode shows the death effect at once,
 * while guard mode schedules a delayed move to the point looked up at the start.
 */
#include "challenge/glass_bridge/GlassesFailedTrigger.h"

#include "platform/physics/collider.h"
#include "player/Player.h"
#include "player/PlayerSecurity.h"

namespace {
const LocalText kFell{"You fell off the bridge", "Вы упали с моста", "Köprüden düştün"};
constexpr float kReturnDelay = 0.3f;
}

void GlassesFailedTrigger::start() { InitPoint = world().find("InitPoint"); }

void GlassesFailedTrigger::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    if (Player::PlayerIsSecurity) {
        invoke(&GlassesFailedTrigger::ToInitPoint, kReturnDelay);
        return;
    }
    if (Player* p = world().find_component<Player>(true)) {
        engine::log("GlassesFailedTrigger: the player fell");
        p->ShowDieEffectGreenLight(kFell);
    }
}

// The guard is looked up at the time of the move; without a guard or an InitPoint nothing moves.
void GlassesFailedTrigger::ToInitPoint() {
    const engine::object* point = InitPoint.get();
    auto* guard = world().find_component<PlayerSecurity>(true);
    if (!point || !guard) return;
    guard->object().transform().set_position(point->transform().local_position());
}
