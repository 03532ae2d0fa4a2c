/*
 * Checks each entering collider against the round state and its root's name, and destroys the
 * whole root on a match.
 */
#include "arena/BotEnterToSceneTrigger.h"

#include "arena/ItalianMemGameController.h"
#include "platform/physics/collider.h"

void BotEnterToSceneTrigger::start() {
    if (engine::object* arena = world().find("ItalianMemGameController"))
        _italianMemGameController = arena->get_component<ItalianMemGameController>();
}

void BotEnterToSceneTrigger::on_trigger_enter(engine::collider& other) {
    const ItalianMemGameController* arena = _italianMemGameController.get();
    // A collider may sit deep in a bot's hierarchy, so both the name test and the removal use the
    // root.
    engine::object& root = other.object().root();
    if (!arena || arena->roundState != "choose" || root.name().find("Bot") == std::string::npos) return;
    world().destroy(root);
}
