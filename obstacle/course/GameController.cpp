/*
 * Shows or hides the confirm dialog and, on confirmation, overwrites the level's saved progress
 * before it reloads the scene.
 */
#include "obstacle/course/GameController.h"

#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "platform/storage/preferences.h"

void GameController::start() { _saveController = SaveController::Find(world()); }

void GameController::ResetLevelChangeModalState(bool visibleState) {
    if (engine::object* modal = ConfirmResetSaveModal.get()) modal->set_active(visibleState);
}

void GameController::ResetLevelSave() {
    auto& prefs = engine::preferences::of(world());
    if (const SaveController* store = SaveController::Find(world()))
        prefs.set_int(LevelProgressKeys::Step(store->LevelNumber), 0);
    if (const SaveController* store = _saveController.get())
        prefs.set_float(LevelProgressKeys::Time(store->LevelNumber), 0.0f);
    // The reload comes after the writes because SaveController::start and Timer::start read these
    // keys again in the reloaded scene.
    world().load_scene(world().active_scene_name());
}
