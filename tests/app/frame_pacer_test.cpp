#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using clock_type = app::frame_pacer::clock;

// Runs frames of the given work times through a pacer on a made-up clock; gives each frame's start.
std::vector<clock_type::duration> Starts(int fps, std::vector<clock_type::duration> work) {
    const clock_type::time_point t0{};
    app::frame_pacer pacer(t0);
    clock_type::time_point now = t0;
    std::vector<clock_type::duration> starts;
    for (auto w : work) {
        starts.push_back(now - t0);
        now += w;
        now += pacer.frame_done(now, fps);
    }
    starts.push_back(now - t0);
    return starts;
}

constexpr auto period30 = std::chrono::duration_cast<clock_type::duration>(std::chrono::duration<double>(1.0 / 30));

TEST(FramePacer, HoldsTheTargetOnAFixedGrid) {
    const auto starts = Starts(30, std::vector<clock_type::duration>(90, 5ms));
    for (std::size_t k = 0; k < starts.size(); ++k) EXPECT_EQ(starts[k], static_cast<long>(k) * period30) << k;
}

TEST(FramePacer, ALateFrameIsMadeUpButAFallenBehindOneRestartsTheGrid) {
    // 40 ms of work: the next frame starts at once, and the one after is back on the grid.
    auto starts = Starts(30, {40ms, 5ms, 5ms});
    EXPECT_EQ(starts[1], 40ms);
    EXPECT_EQ(starts[2], 2 * period30);
    EXPECT_EQ(starts[3], 3 * period30);

    // 100 ms of work: no burst of short frames, the grid starts again from the end of it.
    starts = Starts(30, {100ms, 5ms, 5ms});
    EXPECT_EQ(starts[1], 100ms);
    EXPECT_EQ(starts[2], 100ms + period30);
    EXPECT_EQ(starts[3], 100ms + 2 * period30);
}

TEST(FramePacer, NoTargetMeansNoWaitAndATargetCanComeLater) {
    auto starts = Starts(0, {5ms, 5ms});
    EXPECT_EQ(starts[2], 10ms);
    starts = Starts(-1, {5ms});
    EXPECT_EQ(starts[1], 5ms);

    // Uncapped, then 30 fps from the frame that ended at 5 ms.
    const clock_type::time_point t0{};
    app::frame_pacer pacer(t0);
    EXPECT_EQ(pacer.frame_done(t0 + 5ms, -1), clock_type::duration::zero());
    EXPECT_EQ(pacer.frame_done(t0 + 10ms, 30), period30 - 5ms);
}

// How close to the deadline it wakes depends on the machine's load: bench/pacing_bench.cpp.
TEST(FramePacer, PreciseSleepNeverEndsBeforeItsDeadline) {
    for (auto ahead : {0ms, 1ms, 3ms}) {
        const auto deadline = clock_type::now() + ahead;
        app::sleep_until_precisely(deadline);
        EXPECT_GE(clock_type::now(), deadline) << ahead.count() << " ms ahead";
    }
    app::sleep_until_precisely(clock_type::now() - 5ms);  // a deadline already passed returns at once
}

}  // namespace
