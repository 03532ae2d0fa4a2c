// Clocks and the fixed step.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::world;

struct fixed_counter : engine::component {
    int steps = 0;
    float dt_seen = 0;
    void fixed_update() override {
        ++steps;
        // Read inside the hook, because delta_time gives the fixed step's length there and not the
        // frame's.
        dt_seen = time().delta_time();
    }
};

// Runs frames of dt seconds at the given scale and expects that many fixed steps in total.
struct fixed_case {
    float dt, scale;
    int frames, steps;
};

class FixedSteps : public ::testing::TestWithParam<fixed_case> {};

TEST_P(FixedSteps, CountFiftyPerSecondOfScaledTime) {
    const auto& c = GetParam();
    world w;
    auto& f = w.create_object("f").add_component<fixed_counter>();
    w.time().set_time_scale(c.scale);
    for (int i = 0; i < c.frames; ++i) w.step(c.dt);
    EXPECT_EQ(f.steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Time, FixedSteps,
                         ::testing::Values(fixed_case{1.0f / 30, 1, 30, 50}, fixed_case{1.0f / 60, 1, 60, 50},
                                           fixed_case{0.02f, 1, 50, 50}, fixed_case{1.0f / 30, 0.5f, 30, 25},
                                           fixed_case{1.0f / 30, 0, 30, 0},
                                           // A one-second hitch counts as 1/3 s: no burst.
                                           fixed_case{1.0f, 1, 1, 16}));

// A frame of 1/30 s holds 1.67 steps. The rest carries over to the next frame, so the number run
// per frame is one or two.
TEST(Time, ThirtyHertzFramesAlternateOneAndTwoFixedSteps) {
    world w;
    auto& f = w.create_object("f").add_component<fixed_counter>();
    for (int i = 0; i < 30; ++i) {
        int before = f.steps;
        w.step(kFrame);
        int n = f.steps - before;
        EXPECT_TRUE(n == 1 || n == 2) << "frame " << i << " ran " << n;
    }
    EXPECT_FLOAT_EQ(f.dt_seen, 0.02f);  // delta_time inside a fixed step
    EXPECT_FLOAT_EQ(w.time().fixed_delta_time(), 0.02f);
}

TEST(Time, ScaleZeroStopsScaledTimeButNotRealTime) {
    world w;
    w.step(kFrame);
    w.time().set_time_scale(0);
    w.run_for(1.0f);
    // Only the first frame ran at full speed, so scaled time stopped after one frame.
    EXPECT_FLOAT_EQ(w.time().time(), kFrame);
    EXPECT_FLOAT_EQ(w.time().delta_time(), 0);
    EXPECT_NEAR(w.time().unscaled_time(), 1 + kFrame, 1e-5);
    EXPECT_FLOAT_EQ(w.time().unscaled_delta_time(), kFrame);
    // One frame plus the thirty that make up the paused second: frames are counted even at scale
    // 0.
    EXPECT_EQ(w.time().frame_count(), 31);
}

TEST(Time, BadScalesAndFrameTimesCountAsZero) {
    world w;
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        w.time().set_time_scale(bad);
        EXPECT_EQ(w.time().time_scale(), 0) << bad;
    }
    w.time().set_time_scale(1);
    // A bad frame time moves no clock, but the frame itself still runs and is counted.
    w.step(std::numeric_limits<float>::quiet_NaN());
    w.step(-1);
    EXPECT_EQ(w.time().unscaled_time(), 0);
    EXPECT_EQ(w.time().frame_count(), 2);
    engine::log_capture logs;
    w.run_for(std::numeric_limits<float>::infinity());  // would never end
    w.run_for(1.0f, 0);
    w.run_for(1.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(logs.count("run_for refused"), 3);
    // All three calls were refused before running a frame, so the count is unchanged.
    EXPECT_EQ(w.time().frame_count(), 2);
}

}  // namespace
}  // namespace core_test
