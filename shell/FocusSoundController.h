#pragma once
// Silences the whole game while the application is in the background: the master volume is 0
// while it has lost focus or is paused, and back to full (1) when it returns. The volume slider
// of the settings acts on the sources, not here.

#include "platform/core/world.h"

class FocusSoundController : public engine::component {
public:
    void on_application_focus(bool focused) override;
    void on_application_pause(bool paused) override;
};
