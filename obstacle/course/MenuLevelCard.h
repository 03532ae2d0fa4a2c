#pragma once
// A level's card on the level-select menu (a button). When it starts it shows the level's stored
// progress on its child "progressLevelResult" and bar "progressLineGreen", and locks itself
// (picture "lock") unless it is level 1 or the previous level has been completed. A click on an
// unlocked card fade-loads its scene through the loader on "SceneManager"; a locked card ignores
// clicks. Missing children or loader skip their steps.

#include <cstdint>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class SceneManagerCustom;

class MenuLevelCard : public engine::component {
public:
    std::int32_t LevelNumber = 0;
    /// Divisor of the progress bar.
    std::int32_t AmountLevels = 0;
    /// Subtracted from the stored step for the progress text.
    std::int32_t LevelBeginFrom = 0;
    std::string SceneName;
    /// Bar width at full progress, UI units.
    float fullWidth = 195;
    std::int32_t currentLevelStepNumber = 0;
    engine::handle<engine::ui::text> currentLevel;
    engine::handle<engine::ui::rect_transform> ProgressLine;
    engine::handle<engine::object> LockObject;
    bool isLockedLevel = false;
    engine::handle<::SceneManagerCustom> SceneManagerCustom;

    void start() override;
    void OnLevelClick();

private:
    /// Takes the named parts from `o` and its active descendants, depth first; the last one found wins.
    void TakeParts(engine::object& o);
};
