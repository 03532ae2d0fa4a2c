#pragma once
// Plays an automation script into a world. In each frame's input phase it applies every event
// whose time has come on the unscaled clock, so a paused game (time scale 0) still gets its input.
// Key, mouse and touch events go to the world's input_state (window pixels are turned into the
// input's bottom-left, y-up pixels using its screen size); "click" clicks the active button of
// that name (no match: one log line, and the script goes on); "quit" raises quit_requested().
// Each applied event is logged as "script:<line>: <event>".

#include <cstddef>

#include "app/script.h"
#include "platform/core/world.h"

namespace app {

class script_runner : public engine::frame_system {
public:
    explicit script_runner(script s) : script_(std::move(s)) {}

    void input_phase(engine::world& w) override;

    bool quit_requested() const { return quit_; }
    /// Every event has been applied.
    bool finished() const { return next_ == script_.events.size(); }
    std::size_t applied() const { return next_; }

    /// Attaches a runner for `s` to `w` as a service and a frame system, replacing an earlier one.
    static script_runner& attach(engine::world& w, script s);

private:
    void apply(engine::world& w, const script_event& e);

    script script_;
    std::size_t next_ = 0;
    bool quit_ = false;
};

}  // namespace app
