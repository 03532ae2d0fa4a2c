/*
 * Turns the player's entry into three preference writes, all keyed by the LevelNumber of the store
 * found at that moment.
 */
#include "obstacle/course/FinishMenuTrigger.h"

#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"

void FinishMenuTrigger::on_trigger_enter(engine::collider& other) {
    if (!other.object().compare_tag("Player")) return;
    const SaveController* store = SaveController::Find(world());
    if (!store) {
        engine::log("FinishMenuTrigger: no store on \"SaveController\"; the finish is not recorded");
        return;
    }
    auto& prefs = engine::preferences::of(world());
    prefs.set_int(LevelProgressKeys::Step(store->LevelNumber), 0);
    prefs.set_float(LevelProgressKeys::Time(store->LevelNumber), 0.0f);
    // MenuLevelCard compares this text with "true" exactly to unlock the next level, so both
    // places must keep the same spelling.
    prefs.set_string(LevelProgressKeys::Completed(store->LevelNumber), "true");
}
