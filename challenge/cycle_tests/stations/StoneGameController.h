#pragma once
// Station 2, the stone slider (see SliderStation for the bar). Opening: the avatar takes the
// "idleStone" pose, is frozen and placed, and is placed again 0.5, 1, 1.5 and 2 s later. A pass
// opens trigger 3 at once (pose "idle", success sound); 3 s later the avatar is released and the
// station closes with its camera and stones. After every stop, a pass included, the bar runs
// again 3 s later; misses are not limited.

#include "challenge/cycle_tests/stations/SliderStation.h"

class StoneGameController : public SliderStation {
public:
    /// Shown while the station is open. Set in the scene.
    engine::handle<engine::object> Stone1;
    engine::handle<engine::object> Stone2;

    void start() override;
    void update() override;
    void on_trigger_enter(engine::collider& other) override;

    void StartStoneGame();
    void OnClickSlider();
    void EndStoneGame();
    void EndGame();
};
