// Headless cost of one frame of the busiest obstacle course ("Main3": five car lanes, sweepers,
// a lift, a turntable, vanishing blocks and the wandering bot) against the red-light level
// ("GreenRedLight", 30 bots) measured in the same run: physics, navigation, the parkour objects,
// animation and UI layout, everything but drawing. Each run loads its scene, lets it settle for
// 4.5 s, then times 1,800 frames (one minute of the 1/30 s steps the game runs at) with the
// player standing at the start. `mean_ms` and `p95_ms` are the frames' mean and 95th percentile.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/frame_timing.h"
#include "bench/ratio_report.h"
#include "content/register.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kWarmUpSeconds = 4.5f;
constexpr int kTimedFrames = 1800;

void Frame(engine::world& w) {
    w.step(kFrame);
    engine::input_state::of(w).begin_frame();
}

void RunScene(benchmark::State& state, const char* scene) {
    engine::log_capture quiet;
    Player::PlayerIsSecurity = false;
    auto w = std::make_unique<engine::world>(7);
    engine::preferences::of(*w);
    engine::device::of(*w).set_headless(true);
    engine::input_state::of(*w);
    content::register_content(*w);
    w->load_scene_now(scene);
    for (float t = 0; t < kWarmUpSeconds; t += kFrame) Frame(*w);
    bench::time_frames(state, [&] { Frame(*w); });
    state.SetLabel(scene);
}

void GreenRedLight(benchmark::State& state) { RunScene(state, "GreenRedLight"); }
void BusiestCourse(benchmark::State& state) { RunScene(state, "Main3"); }
BENCHMARK(GreenRedLight)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestCourse)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv, {{"BusiestCourse", "GreenRedLight", "busiest course against the red-light level"}});
}
