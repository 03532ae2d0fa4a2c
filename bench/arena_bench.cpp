// Headless cost of one frame of a fight in the meme arena ("MemeArena"): physics, navigation, the
// bots' fighting AI, the swings and hit volumes, the health bars' layout, animation and UI,
// everything but drawing. Each run loads the arena with the player in the red team and plays it
// to the fight, then keeps the fight going (nobody is hurt and the clock is held) while it times
// 900 frames of 1/30 s: once with every fighter the fight start spawns, once with the teams
// filled up to 40 fighters. The red-light level with its 30 bots, timed the same way in the
// same run, is the baseline of the ratio lines at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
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
constexpr int kTimedFrames = 900;

std::unique_ptr<engine::world> NewWorld() {
    Player::PlayerIsSecurity = false;
    auto w = std::make_unique<engine::world>(7);
    engine::preferences::of(*w);
    engine::device::of(*w).set_headless(true);
    engine::input_state::of(*w);
    content::register_content(*w);
    return w;
}

void Frame(engine::world& w) {
    w.step(kFrame);
    engine::input_state::of(w).begin_frame();
}

int Fighters(const ItalianMemGameController& a) { return static_cast<int>(a.RedTeamBots.size() + a.BlueTeamBots.size()); }

// The arena played to its first fight, held there with `fighters` (0: as spawned).
std::unique_ptr<engine::world> ArenaInFight(int fighters) {
    auto w = NewWorld();
    w->load_scene_now(content::arena_scene);
    auto* arena = w->find_component<ItalianMemGameController>();
    for (float t = 0; t < 60 && arena->roundState != "choose"; t += kFrame) Frame(*w);
    arena->TeamNamePlayer = "red";
    for (float t = 0; t < 20 && arena->roundState != "fight"; t += kFrame) Frame(*w);
    for (int i = 0; i < 100 && Fighters(*arena) < fighters; ++i)
        arena->SpawnBotsForTeamPlace(0, i % 2 ? "blue" : "red");
    arena->_fightTimer = 1e9f;
    Frame(*w);
    for (auto* list : {&arena->RedTeamBots, &arena->BlueTeamBots})
        for (const auto& h : *list)
            if (WithHealth* f = h.get()) f->DamageMultiplier = 0;
    for (int i = 0; i < 30; ++i) Frame(*w);
    return w;
}

void Time(benchmark::State& state, engine::world& w, const std::string& label) {
    const double mean = bench::time_frames(state, [&] { Frame(w); });
    state.counters["budget"] = mean / 1000.0 / kFrame;
    state.SetLabel(label);
}

void GreenRedLight30Bots(benchmark::State& state) {
    engine::log_capture quiet;
    auto w = NewWorld();
    w->load_scene_now("GreenRedLight");
    for (float t = 0; t < 4.5f; t += kFrame) Frame(*w);
    Time(state, *w, "30 bots");
}

void ArenaFight(benchmark::State& state, int fighters) {
    engine::log_capture quiet;
    auto w = ArenaInFight(fighters);
    const auto* arena = w->find_component<ItalianMemGameController>();
    if (arena->roundState != "fight") state.SkipWithError("the arena never reached its fight");
    Time(state, *w, std::to_string(Fighters(*arena)) + " fighters");
}

void ArenaFightAsSpawned(benchmark::State& state) { ArenaFight(state, 0); }
void ArenaFight40Fighters(benchmark::State& state) { ArenaFight(state, 40); }

BENCHMARK(GreenRedLight30Bots)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaFightAsSpawned)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(ArenaFight40Fighters)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"ArenaFightAsSpawned", "GreenRedLight30Bots", "an arena fight as spawned against red light"},
                                   {"ArenaFight40Fighters", "GreenRedLight30Bots", "an arena fight of 40 against red light"}});
}
