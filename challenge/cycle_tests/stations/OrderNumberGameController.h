#pragma once
// Station 4, the ordered numbers: five number buttons (OrderNumberGameItem) under
// "orderNumbersWrapper" in a shuffled order, to be pressed 5, 4, 3, 2, 1 while the avatar is
// hidden. Any other press (a first press other than 5, a number pressed twice) starts the run
// again: every label shown and a new order. Each complete run hides the "redCircle" of its
// progress mark; after two runs the station switches itself off, shows the avatar, opens
// trigger 5, plays the level's success sound and releases the forced cursor. A wrong press
// keeps the completed runs. Missing references skip the steps that use them.

#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class CycleTestLevelController;
class DemoMenu;

class OrderNumberGameController : public engine::component {
public:
    /// Right presses in the current run; 0: no run has begun.
    std::int32_t amountSuccessClics = 0;
    /// The number of the last right press; 0 after a restart.
    std::int32_t lastClickedNumber = 0;
    /// Complete runs.
    std::int32_t completedLevels = 0;
    /// The two progress marks, each with a child "redCircle". Set in the scene.
    engine::handle<engine::object> LevelStatus1;
    engine::handle<engine::object> LevelStatus2;
    /// Taken at the start: the level controller, the avatar (active "Player"), the first audio
    /// source among the station's active children, the first active DemoMenu.
    engine::handle<CycleTestLevelController> cycleTestLevelController;
    engine::handle<engine::object> avatar;
    engine::handle<engine::audio_source> PressSound;
    engine::handle<DemoMenu> _demoMenu;

    void start() override;

    /// A fresh run: counters cleared, every label under "orderNumbersWrapper" shown and its button
    /// moved to a random place (0 to 5) among its siblings.
    void RestartGame();
    void OnClickButton(std::int32_t numberButton);
    void UpateVisualCompletedLevels();
};
