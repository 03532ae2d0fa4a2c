#pragma once
// Station 3, the clicker: the envelope (EnvelopeBlueForClicker) must be pressed `needClicks`
// (40) times while the avatar is hidden; the label "ClickText" counts down. At the end of the
// frame in which the count reaches 0 the station shows the avatar again, switches itself off,
// opens trigger 4, plays the level's success sound and releases the forced cursor. Missing
// references skip the steps that use them.

#include <cstdint>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

class CycleTestLevelController;
class DemoMenu;

class EnvelopeGameController : public engine::component {
public:
    /// Presses still needed.
    std::int32_t needClicks = 40;
    /// Taken at the start: the label of "ClickText", the level controller, the avatar (active
    /// "Player"), the first audio source among the station's active children, the first active DemoMenu.
    engine::handle<engine::ui::text> ClickAmountsText;
    engine::handle<CycleTestLevelController> cycleTestLevelController;
    engine::handle<engine::object> avatar;
    engine::handle<engine::audio_source> PressSound;
    engine::handle<DemoMenu> _demoMenu;

    void start() override;
    /// Closes the station once no press is needed any more.
    void late_update() override;

    /// One press of the envelope: one fewer needed, the label, the press sound.
    void OnClickEnvelope();
    void UpdateClickAmountText();
};
