/*
 * Runs frames back to back, with no wait between them, until the stop rule gives a reason to end.
 */
#include "app/headless_loop.h"

#include "app/script_runner.h"
#include "platform/input/input_state.h"

namespace app {

loop_end run_headless(engine::world& w, const run_limits& limits, const quit_check& quit) {
    auto& input = engine::input_state::of(w);
    const stop_rule stop(w, limits, quit);
    for (;;) {
        if (auto end = stop.check(w)) return *end;
        input.begin_frame();
        finish_headless_frame(w);
    }
}

void finish_headless_frame(engine::world& w) {
    // Comes before the step because feed looks one frame time ahead, to the moment this step will
    // reach.
    script_runner::feed(w, headless_frame_time);
    w.step(headless_frame_time);
}

}  // namespace app
