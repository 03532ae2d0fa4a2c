/*
 * Start looks up the controller and the click sound, late updates age the offer timer, and a
 * trigger entry writes the team into the controller before it considers an offer.
 */
#include "arena/TeamPlaceTrigger.h"

#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "player/Player.h"

void TeamPlaceTrigger::start() {
    if (engine::object* arena = world().find("ItalianMemGameController"))
        _italianMemGameController = arena->get_component<ItalianMemGameController>();
    if (engine::object* click = world().find("ButtonSound")) ButtonSound = click->get_component<engine::audio_source>();
}

void TeamPlaceTrigger::late_update() { lastOrderTransformTime += time().delta_time(); }

void TeamPlaceTrigger::on_trigger_enter(engine::collider& other) {
    // The body counts, not the hit volumes on its limbs.
    if (other.is_trigger) return;
    // The collider may sit on a child, so the fighter is looked for on the root.
    engine::object& root = other.object().root();
    const WithHealth* fighter = root.get_component<WithHealth>();
    ItalianMemGameController* arena = _italianMemGameController.get();
    if (!fighter || !fighter->isPlayer || !arena) return;
    if (arena->roundState != "choose" && arena->roundState != "present_memes") return;
    arena->TeamNamePlayer = TeamName;
    if (engine::audio_source* s = ButtonSound.get()) s->play();
    // Joining is already done, so re-entering 4 s after an offer still switches team and clicks
    // but shows no panel.
    if (lastOrderTransformTime <= OfferEverySeconds) return;
    lastOrderTransformTime = 0;
    if (Player* player = root.get_component<Player>()) player->ShowTransformToAnimalOrder(TeamName);
}
