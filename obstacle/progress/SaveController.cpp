/*
 * Loads the level's step from preferences at start, and passes each change made through
 * SetCurrentStepNumber to memory, preferences and display. The bar depends on both the step and
 * the checkpoint list, so start() fills these before it draws.
 */
#include "obstacle/progress/SaveController.h"

#include <string>

#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SavePoint.h"
#include "platform/storage/preferences.h"

void SaveController::start() {
    CurrentSaverStepNumber = engine::preferences::of(world()).get_int(LevelProgressKeys::Step(LevelNumber));
    SaverItemScripts.clear();
    // The list is filled before SetEnableSaverItems, because passed checkpoints switch themselves
    // off there and would then be missing from the count.
    for (SavePoint* point : world().find_components<SavePoint>()) SaverItemScripts.emplace_back(point);
    if (engine::ui::text* amount = AmountSaverStepText.get()) amount->set(std::to_string(SaverItemScripts.size()));
    SetEnableSaverItems();
    UpdateCurrentSaverStep();
}

void SaveController::SetEnableSaverItems() {
    for (SavePoint* point : world().find_components<SavePoint>()) point->SavePointStart();
}

void SaveController::SetCurrentStepNumber(std::int32_t nextNumber) {
    // The field is set first because UpdateCurrentSaverStep displays it and takes no argument.
    CurrentSaverStepNumber = nextNumber;
    engine::preferences::of(world()).set_int(LevelProgressKeys::Step(LevelNumber), nextNumber);
    UpdateCurrentSaverStep();
}

void SaveController::UpdateCurrentSaverStep() {
    if (engine::ui::text* step = CurrentSaverStepText.get()) step->set(std::to_string(CurrentSaverStepNumber));
    engine::ui::rect_transform* bar = ProgressLine.get();
    if (!bar) return;
    const auto count = static_cast<float>(SaverItemScripts.size());
    // A level without checkpoints has no progress to show, whatever step is stored.
    const float width = CurrentSaverStepNumber == 0 || count == 0
                            ? 0.0f
                            : fullWidth * static_cast<float>(CurrentSaverStepNumber) / count;
    // Step 3 of 7 checkpoints gives 455 x 3 / 7 = 195 units.
    bar->set_size_along(0, width);
}

// Searches by name on each call, and also returns nullptr when the object exists but carries no
// SaveController, so callers must check the result.
SaveController* SaveController::Find(engine::world& w) {
    engine::object* o = w.find("SaveController");
    return o ? o->get_component<SaveController>() : nullptr;
}
