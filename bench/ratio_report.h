#pragma once
// A benchmark main that prints, after Google Benchmark's usual table, each named benchmark's
// time per iteration as a multiple of a baseline measured in the same run. Runs filtered out
// (--benchmark_filter) or failed leave their ratio line out. With repetitions the median counts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct ratio_line {
    std::string subject;   // function name of the benchmark measured
    std::string baseline;  // function name of the benchmark it is measured against
    std::string label;     // what the ratio means
};

class ratio_reporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal: a reporter made here does not see --benchmark_color.
    ratio_reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            auto& slot = seconds_[r.run_name.function_name];
            if (slot.second && !median) continue;  // a median already stands for this benchmark
            slot = {r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit), median};
        }
    }

    /// Seconds per iteration, or a negative number when the benchmark did not run.
    double seconds(const std::string& function_name) const {
        auto it = seconds_.find(function_name);
        return it == seconds_.end() ? -1.0 : it->second.first;
    }

private:
    std::map<std::string, std::pair<double, bool>> seconds_;
};

inline int run_with_ratios(int argc, char** argv, const std::vector<ratio_line>& lines) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool header = false;
    for (const ratio_line& l : lines) {
        const double s = reporter.seconds(l.subject), b = reporter.seconds(l.baseline);
        if (s <= 0 || b <= 0) continue;
        if (!header) std::printf("\nRatios against the baseline of this run:\n");
        header = true;
        std::printf("  %-26s / %-26s = %6.2fx  %s\n", l.subject.c_str(), l.baseline.c_str(), s / b, l.label.c_str());
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
