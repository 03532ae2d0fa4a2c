#pragma once
// Plays an automation script into a world, on the unscaled clock, so a paused game (time scale 0)
// still gets its input. Key, mouse and touch events are input like the window's: the frame loop
// hands them to the world's input_state before the frame runs (feed), so that everything reading
// the input in the frame's input phase (the UI's pointer events among it) sees them, whatever
// the order of the frame systems. Window pixels are turned into the input's bottom-left, y-up
// pixels using its screen size. "click" (the active button of that name; no match: one log line,
// and the script goes on) and "quit" (raises quit_requested()) run in the frame's input phase.
// An event is due in the first frame whose unscaled time reaches its time. Each applied event is
// logged as "script:<line>: <event>".

#include <cstddef>

#include "app/script.h"
#include "platform/core/world.h"

namespace app {

class script_runner : public engine::frame_system {
public:
    explicit script_runner(script s) : script_(std::move(s)) {}

    /// Applies the key, mouse and touch events due by the end of a frame of `dt` seconds about to
    /// run. The frame loops call it after input_state::begin_frame, before world::step; a world
    /// without a runner is left alone.
    static void feed(engine::world& w, float dt);
    void input_phase(engine::world& w) override;

    bool quit_requested() const { return quit_; }
    /// Every event has been applied.
    bool finished() const { return next_input_ == script_.events.size() && next_command_ == script_.events.size(); }
    std::size_t applied() const { return applied_; }

    /// Attaches a runner for `s` to `w` as a service and a frame system, replacing an earlier one.
    static script_runner& attach(engine::world& w, script s);

private:
    void apply_input(engine::world& w, double now);
    void apply(engine::world& w, const script_event& e);

    script script_;
    std::size_t next_input_ = 0;    // the next key, mouse or touch event
    std::size_t next_command_ = 0;  // the next click or quit
    std::size_t applied_ = 0;
    bool quit_ = false;
};

}  // namespace app
