#pragma once
// Times one call of `frame` per benchmark iteration and reports the frames' mean and 95th
// percentile in milliseconds as the counters "mean_ms" and "p95_ms". Returns the mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace bench {

template <class Frame>
double time_frames(benchmark::State& state, Frame&& frame) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    if (ms.empty()) return 0;
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = mean;
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    return mean;
}

}  // namespace bench
