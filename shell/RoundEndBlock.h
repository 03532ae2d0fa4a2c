#pragma once
// Shows a round-end block ("WinBlock", "RestartBlock"). The block's animator plays the event
// `ShowEvent` when it enters its shown state; then the in-level menu ("DemoControls", if there is
// one) is closed, the hidden `panel` is switched on, "<block>: shown" is logged, `jingle` plays and
// the cursor is freed for the panel's buttons. While a block is shown the menu does not open, so
// the two never stack. A panel that is already shown, or missing, is left alone. The cursor is
// given back to the menu's own rule when the block goes.

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class RoundEndBlock : public engine::component {
public:
    static constexpr const char* ShowEvent = "ShowBlock";

    engine::handle<engine::object> panel;
    engine::handle<engine::audio_source> jingle;

    /// The panel is shown.
    bool Shown() const;
    /// Some round-end block of `w` is shown.
    static bool AnyShown(const engine::world& w);

    void awake() override;
    void on_destroy() override;

private:
    void Show();

    bool forcedCursor_ = false;
};
