#pragma once
// Plays an automation script into a world, on the unscaled clock, so a paused game (time scale 0)
// still gets its input. Key, mouse and touch events are input like the window's: the frame loop
// hands them to the world's input_state before the frame runs (feed), so that everything reading
// the input in the frame's input phase (the UI's pointer events among it) sees them, whatever
// the order of the frame systems. Window pixels are turned into the input's bottom-left, y-up
// pixels using its screen size. "click" (the active button of that name; no match: one log line,
// and the script goes on) and "quit" (raises quit_requested()) run in the frame's input phase;
// "dump" writes the state at the end of the frame (state_dump.h; a file that cannot be written is
// a log line, counted in dump_failures(), and the script goes on).
// An event is due in the first frame whose unscaled time reaches its time; events run in the
// script's order even when one long frame makes several due (an event waits for an earlier one
// of another phase), and after a mouse or touch press or release the next input waits for the
// next frame. Each applied event is logged as "script:<line>: <event>".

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
    void end_frame(engine::world& w) override;

    bool quit_requested() const { return quit_; }
    /// Every event has been applied.
    bool finished() const {
        const std::size_t n = script_.events.size();
        return next_input_ == n && next_command_ == n && next_dump_ == n;
    }
    std::size_t applied() const { return applied_; }
    /// Dumps that could not be written.
    int dump_failures() const { return dump_failures_; }

    /// Attaches a runner for `s` to `w` as a service and a frame system, replacing an earlier one.
    static script_runner& attach(engine::world& w, script s);

private:
    enum class phase { input, command, end_of_frame };
    static phase phase_of(const script_event& e);
    // Applies the events of phase `p` due by `now`, from `next` on.
    void apply_due(engine::world& w, phase p, double now, std::size_t& next);
    // Whether the event at `index` has run (its phase's cursor is past it).
    bool applied(std::size_t index) const;
    void apply(engine::world& w, const script_event& e);

    script script_;
    std::size_t next_input_ = 0;    // the next key, mouse or touch event
    std::size_t next_command_ = 0;  // the next click or quit
    std::size_t next_dump_ = 0;     // the next dump
    std::size_t applied_ = 0;
    int dump_failures_ = 0;
    bool quit_ = false;
};

}  // namespace app
