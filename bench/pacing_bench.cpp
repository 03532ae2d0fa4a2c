// How late a frame's wait ends: the frame pacer's precise sleep against a plain
// std::this_thread::sleep_until to the same deadline (the baseline), for a few waits of the
// length a 30 fps frame leaves. Prints the median and worst lateness of each and their ratio.
// A loaded machine makes both later; the precise sleep should stay within a few microseconds.
//
// Usage: pacing_bench [waits per length]   (default 100)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/frame_pacer.h"

namespace {

using clock_type = app::frame_pacer::clock;
using micros = std::chrono::duration<double, std::micro>;

struct lateness {
    double median_us, worst_us;
};

template <class Sleep>
lateness measure(int waits, clock_type::duration wait, Sleep&& sleep) {
    std::vector<double> late;
    for (int i = 0; i < waits; ++i) {
        const auto deadline = clock_type::now() + wait;
        sleep(deadline);
        late.push_back(micros(clock_type::now() - deadline).count());
    }
    std::sort(late.begin(), late.end());
    return {late[late.size() / 2], late.back()};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    const int waits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    std::printf("%-8s %-22s %-22s %s\n", "wait", "precise (median/worst)", "plain (median/worst)", "median ratio");
    for (auto wait : {2ms, 10ms, 25ms}) {
        const lateness precise = measure(waits, wait, [](clock_type::time_point d) { app::sleep_until_precisely(d); });
        const lateness plain = measure(waits, wait, [](clock_type::time_point d) { std::this_thread::sleep_until(d); });
        std::printf("%4ld ms  %8.1f / %8.1f us    %8.1f / %8.1f us    %6.3fx\n", static_cast<long>(wait.count()),
                    precise.median_us, precise.worst_us, plain.median_us, plain.worst_us,
                    plain.median_us > 0 ? precise.median_us / plain.median_us : 0.0);
    }
    return 0;
}
