#include "app/headless_loop.h"

#include "app/interrupt.h"
#include "platform/input/input_state.h"

namespace app {

const char* to_string(loop_end e) {
    switch (e) {
        case loop_end::frame_limit: return "frame limit";
        case loop_end::time_limit: return "time limit";
        case loop_end::quit: return "quit";
        case loop_end::interrupted: return "interrupted";
    }
    return "?";
}

loop_end run_headless(engine::world& w, const run_limits& limits, const quit_check& quit) {
    auto& input = engine::input_state::of(w);
    const long first_frame = w.time().frame_count();
    const double start = w.time().unscaled_time_precise();
    for (;;) {
        if (limits.frames && w.time().frame_count() - first_frame >= *limits.frames) return loop_end::frame_limit;
        // The same tolerance as world::run_for: 90 frames of 1/30 s make 3 seconds.
        if (limits.seconds && w.time().unscaled_time_precise() - start >= *limits.seconds - 1e-6) return loop_end::time_limit;
        if (quit && quit()) return loop_end::quit;
        if (interrupt_requested()) return loop_end::interrupted;
        input.begin_frame();
        w.step(headless_frame_time);
    }
}

}  // namespace app
