#pragma once
// The checkpoint store of an obstacle-course level, on the scene object "SaveController". When it
// starts it reads the level's stored step, counts the active checkpoints, lets every checkpoint
// place itself (passed ones switch off, the one at the step places the player, later ones wait)
// and shows the step and the progress bar. Missing labels or bar are skipped.

#include <cstdint>
#include <vector>

#include "ads/LevelSkipStore.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class SavePoint;

class SaveController : public engine::component, public LevelSkipStore {
public:
    /// Reaching a checkpoint does nothing; the placement at level start still runs.
    bool DisableSaverSystem = false;
    /// The checkpoints active at level start; its length is the checkpoint count.
    std::vector<engine::handle<SavePoint>> SaverItemScripts;
    /// The number of the checkpoint reached last; 0 for a fresh or reset level.
    std::int32_t CurrentSaverStepNumber = 0;
    engine::handle<engine::ui::text> CurrentSaverStepText;
    engine::handle<engine::ui::text> AmountSaverStepText;
    /// The progress bar: only its width is set.
    engine::handle<engine::ui::rect_transform> ProgressLine;
    /// The level key of every per-level preference.
    std::int32_t LevelNumber = 0;
    /// Bar width at full progress, UI units.
    float fullWidth = 455;

    void start() override;

    /// Makes `nextNumber` the step, stores it and refreshes the labels and the bar.
    void SetCurrentStepNumber(std::int32_t nextNumber);
    /// Shows the step; bar width fullWidth x step / count (0 for step 0 or no checkpoints; not clamped).
    void UpdateCurrentSaverStep();
    /// Runs SavePointStart on every active checkpoint of the scene.
    void SetEnableSaverItems();

    std::int32_t SkipFromStep() const override { return CurrentSaverStepNumber; }
    std::int32_t SkipLevelKey() const override { return LevelNumber; }

    /// The store on the scene object "SaveController", or nullptr.
    static SaveController* Find(engine::world& w);
};
