#pragma once
// The guard's kill order: the queue of contestant numbers the guard player must still shoot,
// oldest first, each number at most once, with a message panel that shows one of them and an
// alert sound. It starts hidden and empty with the scene.
//
// Expects in the scene: the panel (the first `killPlayerMessage`, inactive included), its number
// label (the first `KillPlayerNumberText`, with a text label on the same object) and a child
// "messageSound" of its own object with an audio source. Any of them missing skips the steps
// that show or sound it; the queue is kept all the same.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

class SecurityController : public engine::component {
public:
    engine::handle<engine::object> KillPlayerMessage;
    engine::handle<engine::ui::text> KillPlayerNumberText;
    std::vector<std::int32_t> toKillsBots;
    engine::handle<engine::audio_source> MessageSound;

    /// Finds the panel, the label and the sound, and hides the panel.
    void start() override;

    /// Shows the panel with `playerNumber`. A number not yet queued joins the queue and sounds
    /// the alert unless it is already playing.
    void MakeKillPlayerMessage(std::int32_t playerNumber);
    /// A bot died: its number leaves the queue; the panel then shows the oldest number still
    /// pending, or hides when none is left.
    void OnDieBot(std::int32_t playerNumber);

private:
    void SetPanelShown(bool shown);
};
