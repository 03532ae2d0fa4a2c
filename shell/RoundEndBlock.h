#pragma once
// Shows a round-end block ("WinBlock", "RestartBlock"). The block's animator plays the event
// `ShowEvent` when it enters its shown state; then the in-level menu ("DemoControls", if there is
// one) is closed and its on-screen button hidden, the hidden `panel` is switched on, "<block>: shown" is logged, `jingle` plays and
// the cursor is freed for the panel's buttons. While a block is shown the menu does not open, so
// the two never stack. A panel that is already shown, or missing, is left alone. The cursor is
// given back to the menu's own rule when the block goes.
//
// A block may carry a cause line (`causeLabel`), hidden until `SetCause` says why the round ended.

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "shell/LocalText.h"

class RoundEndBlock : public engine::component {
public:
    static constexpr const char* ShowEvent = "ShowBlock";

    engine::handle<engine::object> panel;
    engine::handle<engine::audio_source> jingle;
    engine::handle<engine::ui::text> causeLabel;

    /// Writes `cause` in the current language into `causeLabel` and shows the line; an empty
    /// cause hides it. Nothing without a label.
    void SetCause(const LocalText& cause);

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
