/*
 * Decides before each frame whether a loop ends and gives the reason a printable name; a
 * `stop_rule` takes its starting counts when constructed, so it belongs right before its loop.
 */
#include "app/frame_loop.h"

#include "app/interrupt.h"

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

stop_rule::stop_rule(const engine::world& w, const run_limits& limits, quit_check quit)
    : limits_(limits), quit_(std::move(quit)), first_frame_(w.time().frame_count()), start_(w.time().unscaled_time_precise()) {}

std::optional<loop_end> stop_rule::check(const engine::world& w) const {
    // Counted from construction: a rule built at frame 100 with a limit of 90 ends the loop at
    // 190. When several conditions hold at once, the first one tested gives the reason.
    if (limits_.frames && w.time().frame_count() - first_frame_ >= *limits_.frames) return loop_end::frame_limit;
    // The same tolerance as world::run_for: 90 frames of 1/30 s make 3 seconds.
    if (limits_.seconds && w.time().unscaled_time_precise() - start_ >= *limits_.seconds - 1e-6) return loop_end::time_limit;
    if (quit_ && quit_()) return loop_end::quit;
    if (interrupt_requested()) return loop_end::interrupted;
    return std::nullopt;
}

}  // namespace app
