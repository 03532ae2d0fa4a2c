// The seedable generator: ranges, their ends, and repeatability.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace core_test {
namespace {

// Checks the seeded generator over integer and float ranges, at their ends and with extreme or NaN
// bounds, and that equal seeds repeat a sequence. The seeds are fixed, so the tests that rest on
// many draws see the same numbers on each run of the same build.
struct int_case {
    int lo, hi, min, max;  // every value in [min, max] comes up, nothing else
};

class IntRange : public ::testing::TestWithParam<int_case> {};

TEST_P(IntRange, CoversExactlyItsValues) {
    const auto& c = GetParam();
    engine::random r(7);
    std::set<int> seen;
    // At most ten values are possible, so 4000 draws leave practically no chance of missing one.
    // The smallest, the largest and the count together rule out gaps: -14 to -5 must give -5 - -14
    // + 1 = 10 values.
    for (int i = 0; i < 4000; ++i) seen.insert(r.range(c.lo, c.hi));
    EXPECT_EQ(*seen.begin(), c.min);
    EXPECT_EQ(*seen.rbegin(), c.max);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min + 1));
}

INSTANTIATE_TEST_SUITE_P(Random, IntRange,
                         ::testing::Values(int_case{0, 10, 0, 9},       // the upper bound is left out
                                           int_case{3, 4, 3, 3}, int_case{5, 5, 5, 5},  // lo == hi gives lo
                                           int_case{-5, -15, -14, -5},  // lo > hi: (hi, lo]
                                           int_case{10, 0, 1, 10}, int_case{-3, 3, -3, 2}));

// The distance between these bounds does not fit in an int, so a plain hi - lo would overflow. The
// second argument stays excluded in both directions.
TEST(Random, ExtremeIntRangesStayInside) {
    engine::random r(3);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(r.range(lo, hi), hi);
        EXPECT_GT(r.range(hi, lo), lo);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    engine::random r(11);
    // A range one float wide: both ends come up, nothing between or beyond exists.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(r.range(lo, hi));
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));
    // Either order; never outside.
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(3.0f, -2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        sum += v;
    }
    // The middle of -2 to 3 is 0.5. The mean of 20000 even draws strays by about 0.01, so 0.05
    // leaves ample room.
    EXPECT_NEAR(sum / 20000, 0.5, 0.05);
    EXPECT_EQ(r.range(4.0f, 4.0f), 4.0f);
    float v = r.value();
    EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(Random, FloatRangeSurvivesHugeAndBadBounds) {
    engine::random r(5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range overflows a float to infinity, so lo + t * (hi - lo) in floats
        // would not stay finite.
        float v = r.range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(v));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN first bound gives 0, and a NaN second bound gives the first one.
    EXPECT_EQ(r.range(nan, 1.0f), 0.0f);
    EXPECT_EQ(r.range(2.0f, nan), 2.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    // Mixes integer, float and vector draws, so the sequences match only if the three kinds
    // advance the generator alike.
    auto draw = [](engine::random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.range(0, 1000)));
            out.push_back(r.range(-1.0f, 1.0f));
            out.push_back(r.inside_unit_sphere().x);
        }
        return out;
    };
    engine::random a(42), b(42), c(43);
    auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // Seeding again restarts the sequence, even after the draws already made from a.
    a.seed(42);
    EXPECT_EQ(first, draw(a));
    engine::world w1(42), w2(42);
    EXPECT_EQ(draw(w1.random()), draw(w2.random()));
}

TEST(Random, InsideUnitSphere) {
    engine::random r(9);
    float longest = 0;
    for (int i = 0; i < 2000; ++i) {
        float l = glm::length(r.inside_unit_sphere());
        ASSERT_LE(l, 1.0f);
        longest = std::max(longest, l);
    }
    // Points spread evenly through the volume lie beyond 0.95 about 14% of the time, so 2000 draws
    // falling short would mean they crowd towards the centre.
    EXPECT_GT(longest, 0.95f);
}

}  // namespace
}  // namespace core_test
