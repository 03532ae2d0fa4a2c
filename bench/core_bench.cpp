// Cost of one world frame: empty (the baseline), with many updating objects, and with many
// pending delayed calls. Per-object and per-call figures are frame time divided by the count,
// so each can be read against the empty frame of the same run.

#include <benchmark/benchmark.h>

#include "bench/ratio_report.h"
#include "platform/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Seconds per item: the frame time spread over `n` objects or calls.
benchmark::Counter per_item(double n) {
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EmptyWorldFrame(benchmark::State& state) {
    engine::world w;
    for (auto _ : state) w.step(kFrame);
}
BENCHMARK(EmptyWorldFrame);

struct spinner : engine::component {
    float angle = 0;
    void update() override {
        angle += 90.0f * time().delta_time();
        benchmark::DoNotOptimize(angle);
    }
};

// N objects, each with one component that has a frame update (and the empty fixed and late
// updates every component gets).
void FrameUpdate(benchmark::State& state) {
    const auto n = state.range(0);
    engine::world w;
    for (int i = 0; i < n; ++i) w.create_object("spinner").add_component<spinner>();
    w.step(kFrame);  // starts
    for (auto _ : state) w.step(kFrame);
    state.counters["per_object"] = per_item(static_cast<double>(n));
}
BENCHMARK(FrameUpdate)->Arg(1000);

// Delayed calls on a few owners; each call schedules itself again when it runs. The owners are
// disabled (their calls still fire) so that the frame cost is the calls' alone.
struct ticker : engine::component {
    float min_delay = 0, max_delay = 0;
    void tick() { invoke(&ticker::tick, random().range(min_delay, max_delay)); }
};

struct call_load {
    engine::world w{1};
    double calls = 0;
    call_load(long n, float min_delay, float max_delay) {
        const long owners = 10;
        for (long i = 0; i < owners; ++i) {
            auto& t = w.create_object("ticker").add_component<ticker>();
            t.set_enabled(false);
            t.min_delay = min_delay;
            t.max_delay = max_delay;
            for (long k = i; k < n; k += owners) t.invoke(&ticker::tick, w.random().range(min_delay, max_delay));
        }
        calls = static_cast<double>(w.pending_invoke_count());
        w.step(kFrame);
    }
};

// 10,000 pending calls, none due during the run: what merely waiting costs a frame.
void PendingCallsWaiting(benchmark::State& state) {
    call_load load(state.range(0), 1e6f, 2e6f);
    for (auto _ : state) load.w.step(kFrame);
    state.counters["per_call"] = per_item(load.calls);
}
BENCHMARK(PendingCallsWaiting)->Arg(10000);

// 10,000 pending calls with delays spread over 0..1 s (about 1 in 15 runs each frame).
void PendingCallsSpread(benchmark::State& state) {
    call_load load(state.range(0), 0.0f, 1.0f);
    for (auto _ : state) load.w.step(kFrame);
    state.counters["per_call"] = per_item(load.calls);
}
BENCHMARK(PendingCallsSpread)->Arg(10000);

// 10,000 calls that all fall due every frame: the cost of running and rescheduling one call.
void PendingCallsAllDue(benchmark::State& state) {
    call_load load(state.range(0), 0.0f, 0.0f);
    for (auto _ : state) load.w.step(kFrame);
    state.counters["per_call"] = per_item(load.calls);
}
BENCHMARK(PendingCallsAllDue)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_ratios(argc, argv,
                                  {{"FrameUpdate", "EmptyWorldFrame", "1,000 updating objects"},
                                   {"PendingCallsWaiting", "EmptyWorldFrame", "10,000 calls waiting"},
                                   {"PendingCallsSpread", "EmptyWorldFrame", "10,000 calls, 1 in 15 due"},
                                   {"PendingCallsAllDue", "EmptyWorldFrame", "10,000 calls all due"}});
}
