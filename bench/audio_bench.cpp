// Start-up cost of the synthesised sound bank: every clip made, against writing the same number
// of samples of a plain sine (the cheapest synthesis there is). The whole bank is meant to take
// well under a second in an optimised build; the figure is printed once, beside the ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/ratio_report.h"
#include "content/sounds/sound_bank.h"

namespace {

std::size_t bank_samples() {
    static const std::size_t n = [] {
        std::size_t total = 0;
        for (const auto& name : content::sound_bank::shared().names())
            total += content::sound_bank::shared().find(name)->samples().size();
        return total;
    }();
    return n;
}

void PlainSine(benchmark::State& state) {
    std::vector<float> out(bank_samples());
    for (auto _ : state) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * std::sin(0.0571f * static_cast<float>(i));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(PlainSine)->Unit(benchmark::kMillisecond);

void SoundBankSynthesis(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const content::sound_bank bank;
        seconds = bank.synthesis_seconds();
        benchmark::DoNotOptimize(&bank);
    }
    state.counters["synthesis_ms"] = seconds * 1000;
}
BENCHMARK(SoundBankSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::printf("sound bank: %zu samples in all\n", bank_samples());
    return bench::run_with_ratios(argc, argv,
                                  {{"SoundBankSynthesis", "PlainSine", "the whole bank against a sine as long"}});
}
