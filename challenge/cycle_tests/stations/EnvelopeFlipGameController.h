#pragma once
// Station 5, the envelope slider (see SliderStation for the bar). Opening: the avatar takes the
// "idleEnvelope" pose, the station camera comes on, the avatar is frozen and placed (again 0.5 and
// 1 s later) and the envelopes are shown. A pass does nothing more at once and the bar stays
// stopped; 3 s later the station closes: pose "idle", envelopes and station off, the avatar
// placed and released, trigger 99 (the finish) opened and the success sound played. A miss runs
// the bar again 3 s later.

#include "challenge/cycle_tests/stations/SliderStation.h"

class EnvelopeFlipGameController : public SliderStation {
public:
    /// Shown while the station is open. Set in the scene.
    engine::handle<engine::object> Envelopes1;
    engine::handle<engine::object> Envelopes2;

    void start() override;
    void update() override;
    void on_trigger_enter(engine::collider& other) override;

    void StartStoneGame();
    void OnClickSlider();
    void EndGame();
};
