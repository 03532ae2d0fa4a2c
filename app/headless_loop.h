#pragma once
// The headless frame loop: fixed 1/30 s frames, as fast as the machine allows, so that two runs
// with the same seed and input are identical. Each frame: input_state::begin_frame, the script's
// input (script_runner::feed), then world::step. Before each frame it stops on the limits, on
// `quit`, or on Ctrl-C (interrupt.h).

#include "app/frame_loop.h"
#include "platform/core/world.h"

namespace app {

inline constexpr float headless_frame_time = 1.0f / 30.0f;

loop_end run_headless(engine::world& w, const run_limits& limits, const quit_check& quit);

/// The rest of one headless frame once its input frame has begun: the script's input due in it,
/// then world::step of headless_frame_time. (run_headless is input_state::begin_frame, then this;
/// the test fixtures put their input between the two, where a script's goes.)
void finish_headless_frame(engine::world& w);

}  // namespace app
