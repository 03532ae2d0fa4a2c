/*
 * Reads the level's stored step and the previous level's completion mark once, at start, and
 * paints the card from them. The parts must be gathered before they are painted, and the lock
 * state found here decides what a later click does.
 */
#include "obstacle/course/MenuLevelCard.h"

#include <algorithm>

#include "obstacle/progress/LevelProgressKeys.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "shell/SceneManagerCustom.h"

void MenuLevelCard::start() {
    if (auto* b = object().get_component<engine::ui::button>()) b->on_click.add(*this, [this] { OnLevelClick(); });
    engine::object* loader = world().find("SceneManager");
    SceneManagerCustom = loader ? loader->get_component<::SceneManagerCustom>() : nullptr;
    auto& prefs = engine::preferences::of(world());
    currentLevelStepNumber = prefs.get_int(LevelProgressKeys::Step(LevelNumber));

    TakeParts(object());

    // Step 7 with LevelBeginFrom 5 shows 2; a step below LevelBeginFrom shows 0 instead of a
    // negative number.
    if (engine::ui::text* label = currentLevel.get())
        label->set(std::to_string(std::max(currentLevelStepNumber - LevelBeginFrom, 0)));
    // Step 3 with AmountLevels 12 gives 195 x 3 / 12 = 48.75 units; a step above AmountLevels is
    // not capped.
    if (engine::ui::rect_transform* bar = ProgressLine.get()) {
        // A card without a level count shows no progress rather than an endless bar.
        const float width = currentLevelStepNumber == 0 || AmountLevels == 0
                                ? 0.0f
                                : fullWidth * static_cast<float>(currentLevelStepNumber) / static_cast<float>(AmountLevels);
        bar->set_size_along(0, width);
    }

    // Level 1 has no predecessor to check, so isLockedLevel and the lock picture keep their scene
    // state.
    if (LevelNumber == 1) return;
    isLockedLevel = prefs.get_string(LevelProgressKeys::Completed(LevelNumber - 1)) != "true";
    if (engine::object* lock = LockObject.get()) lock->set_active(isLockedLevel);
}

void MenuLevelCard::TakeParts(engine::object& o) {
    // An inactive object ends the descent, so parts beneath it are not found either.
    if (!o.active_in_hierarchy() || o.is_destroying()) return;
    if (o.name() == "progressLevelResult") currentLevel = o.get_component<engine::ui::text>();
    if (o.name() == "progressLineGreen") ProgressLine = o.get_component<engine::ui::rect_transform>();
    if (o.name() == "lock") LockObject = o;
    for (engine::object* child : o.children()) TakeParts(*child);
}

void MenuLevelCard::OnLevelClick() {
    if (isLockedLevel) return;
    if (::SceneManagerCustom* loader = SceneManagerCustom.get())
        loader->loadSceneByName(SceneName);
    else
        engine::log("MenuLevelCard: no loader on \"SceneManager\"; the level is not loaded");
}
