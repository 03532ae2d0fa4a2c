#pragma once
// The screen banner of the red-light level: `greenText` ("Green light: run!") on a green plate
// while the level is green, `redText` ("Red light: freeze!") on a red one while its `StateGame` is
// "RedLight", in the player's language. It writes
// only when the phase changes (and once at the first frame). Without a level it does nothing.

#include "challenge/red_light/RedLightController.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/LocalText.h"

class PhaseBanner : public engine::component {
public:
    engine::handle<RedLightController> level;
    engine::handle<engine::ui::image> plate;
    engine::handle<engine::ui::text> label;
    LocalText greenText{"Green light: run!", "Зелёный свет: бегите!", "Yeşil ışık: koş!"};
    LocalText redText{"Red light: freeze!", "Красный свет: замрите!", "Kırmızı ışık: kıpırdama!"};

    void update() override;

private:
    bool red_ = false, shown_ = false;
};
