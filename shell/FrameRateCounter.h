#pragma once
// Shows the frame rate ("FPS: 30") on a text label, refreshed every `UpdateInterval` seconds of
// real time. The label is `Label`, or the text on its own object when none is set; switched off,
// the counter blanks its label.

#include "platform/core/world.h"
#include "platform/ui/text.h"

class FrameRateCounter : public engine::component {
public:
    engine::handle<engine::ui::text> Label;
    float UpdateInterval = 0.5f;

    void update() override;
    void on_disable() override;

private:
    engine::ui::text* Target();

    float _elapsed = 0;
    int _frames = 0;
};
