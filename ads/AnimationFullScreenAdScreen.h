#pragma once
// The full-screen countdown that announces an ad. Switched on, it stops the game time; its
// countdown animation runs in real time and ends with `ShowFullScreenAdTimer2`, which asks the
// hub for a paced interstitial (when its gate is still open), lets time run again and hides the
// screen. Switched off early, it lets time run again too, so the game never stays stopped.

#include "platform/core/world.h"

class AnimationFullScreenAdScreen : public engine::component {
public:
    /// Time scale 0, and the screen's countdown animation from its start.
    void on_enable() override;
    void on_disable() override;

    void ShowFullScreenAdTimer2();

private:
    bool stoppedTime = false;
};
