#pragma once
// Shows a round-end block ("WinBlock", "RestartBlock"). The block's animator plays the event
// `ShowEvent` when it enters its shown state; then the hidden `panel` is switched on, "<block>:
// shown" is logged, `jingle` plays and the cursor is freed for the panel's buttons (through the
// "DemoControls" menu, if there is one). A panel that is already shown, or missing, is left alone.
// The cursor is given back to the menu's own rule when the block goes.

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class RoundEndBlock : public engine::component {
public:
    static constexpr const char* ShowEvent = "ShowBlock";

    engine::handle<engine::object> panel;
    engine::handle<engine::audio_source> jingle;

    void awake() override;
    void on_destroy() override;

private:
    void Show();

    bool forcedCursor_ = false;
};
