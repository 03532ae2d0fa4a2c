// Keyframed curves.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/curve.h"

namespace anim_test {
namespace {

using engine::float_curve;
using engine::interpolation;

TEST(Curve, InterpolationModesAndTheRangeEnds) {
    struct row {
        interpolation mode;
        float at, expected;
    };
    const row rows[] = {
        {interpolation::constant, 0.75f, 0}, {interpolation::linear, 0.75f, 0.75f},
        {interpolation::smooth, 0.5f, 0.5f},  // symmetric: through the middle
        {interpolation::smooth, 0.25f, 0.15625f},  // flat end tangents ease in
        {interpolation::linear, -3, 0},       {interpolation::linear, 5, 1},
    };
    for (const auto& r : rows) {
        float_curve c({{0, 0}, {1, 1}}, r.mode);
        EXPECT_NEAR(c.evaluate(r.at), r.expected, 1e-5f) << static_cast<int>(r.mode) << " at " << r.at;
    }
    EXPECT_EQ(float_curve{}.evaluate(1), 0);
}

TEST(Curve, KeysStaySortedAndBadKeysAreDropped) {
    engine::log_capture log;
    float_curve c;
    c.add_key(1, 10);
    c.add_key(0, 0);
    c.add_key(1, 20);  // replaces
    c.add_key(NAN, 5);
    c.add_key(0.5f, INFINITY);
    ASSERT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.keys()[1].value, 20);
    EXPECT_EQ(log.count("non-finite"), 2);
}

TEST(Curve, LoopSeamHasNoKinkWhenReadWithTheWrapLength) {
    // A sine-like cycle; its slope just before the seam must match the slope just after.
    float_curve c({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}});
    const float h = 1e-3f;
    const float before = (c.evaluate(1, 1) - c.evaluate(1 - h, 1)) / h;
    const float after = (c.evaluate(h, 1) - c.evaluate(0, 1)) / h;
    EXPECT_NEAR(before, after, 0.05f * std::abs(after));
    EXPECT_GT(after, 1);
    // Read without wrapping, the ends are flat.
    EXPECT_NEAR((c.evaluate(h) - c.evaluate(0)) / h, 0, 0.05f);
}

}  // namespace
}  // namespace anim_test
