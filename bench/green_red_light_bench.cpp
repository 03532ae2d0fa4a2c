// Headless cost of one frame of the red-light level ("GreenRedLight"), with its 30 contestant
// bots and with 150: physics, navigation, the bots, bats and rockets, animation and UI layout,
// everything but drawing. Each run builds the level, plays the 3.5 s intro and one second more,
// then times every frame of the level's two minutes (3,600 of the 1/30 s steps the game runs
// at). `mean_ms` and `p95_ms` are the frames' mean and 95th percentile; `budget` is the mean's
// share of the 33.3 ms a 30 fps frame may take (1.0 = all of it); the ratio line at the end sets
// 150 bots against 30.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/frame_timing.h"
#include "bench/ratio_report.h"
#include "content/register.h"
#include "content/scenes/scenes.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kWarmUpSeconds = 4.5f;
constexpr int kTimedFrames = 3600;

std::unique_ptr<engine::world> LoadLevel(int bots) {
    Player::PlayerIsSecurity = false;
    auto w = std::make_unique<engine::world>(7);
    engine::preferences::of(*w);
    engine::device::of(*w).set_headless(true);
    engine::input_state::of(*w);
    content::register_content(*w);
    w->register_scene("GreenRedLightBench", [bots](engine::world& s) { content::build_green_red_light_with_bots(s, bots); });
    w->load_scene_now("GreenRedLightBench");
    return w;
}

void Frame(engine::world& w) {
    w.step(kFrame);
    engine::input_state::of(w).begin_frame();
}

void RunLevel(benchmark::State& state, int bots) {
    engine::log_capture quiet;  // the level logs its phases and rockets
    auto w = LoadLevel(bots);
    for (float t = 0; t < kWarmUpSeconds; t += kFrame) Frame(*w);
    const double mean = bench::time_frames(state, [&] { Frame(*w); });
    state.counters["budget"] = mean / 1000.0 / kFrame;
    state.SetLabel(std::to_string(bots) + " bots");
}

void GreenRedLight30Bots(benchmark::State& state) { RunLevel(state, 30); }
void GreenRedLight150Bots(benchmark::State& state) { RunLevel(state, 150); }
BENCHMARK(GreenRedLight30Bots)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(GreenRedLight150Bots)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv, {{"GreenRedLight150Bots", "GreenRedLight30Bots", "150 bots against 30"}});
}
