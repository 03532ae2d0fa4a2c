#pragma once
// The screen banner of the red-light level: "Green light: run!" on a green plate while the level
// is green, "Red light: freeze!" on a red one while its `StateGame` is "RedLight". It writes
// only when the phase changes (and once at the first frame). Without a level it does nothing.

#include "challenge/red_light/RedLightController.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class PhaseBanner : public engine::component {
public:
    engine::handle<RedLightController> level;
    engine::handle<engine::ui::image> plate;
    engine::handle<engine::ui::text> label;

    void update() override;

private:
    bool red_ = false, shown_ = false;
};
