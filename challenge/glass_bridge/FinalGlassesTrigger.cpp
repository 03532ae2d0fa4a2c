/*
 * Ends the bridge level on the first arrival that counts in the current mode. The collider is
 * classed by its tag and its object's name, the outcome is shown through a Player, and the result
 * is latched both here and in the controller's `roundWinned`, which also blocks the zone when it
 * is already set.
 */
#include "challenge/glass_bridge/FinalGlassesTrigger.h"

#include <string>

#include "challenge/glass_bridge/GlassesLevelController.h"
#include "platform/physics/collider.h"
#include "player/Player.h"

namespace {
const LocalText kBotFirst{"A bot crossed the bridge first", "Бот первым перешёл мост", "Köprüyü önce bir bot geçti"};
}

void FinalGlassesTrigger::start() {
    if (const engine::object* o = world().find("GlassesLevelController"))
        _glassesLevelController = o->get_component<GlassesLevelController>();
}

void FinalGlassesTrigger::on_trigger_enter(engine::collider& other) {
    GlassesLevelController* level = _glassesLevelController.get();
    if (decided_ || (level && level->roundWinned)) return;
    const engine::object& arriving = other.object();
    const bool isBot = arriving.name().find("Bot") != std::string::npos;
    const bool isPlayer = arriving.compare_tag("Player");
    // With no Player in the scene no effect is shown, yet the arrival still decides the level.
    Player* outcome = world().find_component<Player>(true);

    if (Player::PlayerIsSecurity) {
        if (!isBot) return;
        engine::logf("FinalGlassesTrigger: ", arriving.name(), " reached the end");
        if (outcome) outcome->ShowWinEffectGreenLight();
    } else if (isPlayer) {
        engine::log("FinalGlassesTrigger: the player reached the end first");
        if (outcome) outcome->ShowWinEffectGreenLight();
    } else if (isBot) {
        engine::logf("FinalGlassesTrigger: ", arriving.name(), " reached the end first");
        if (outcome) outcome->ShowDieEffectGreenLight(kBotFirst);
    } else {
        return;
    }
    // Set even without a controller, so a further collider entering the zone finds the level
    // decided.
    decided_ = true;
    if (level) level->roundWinned = true;
    world().destroy(object());
}
