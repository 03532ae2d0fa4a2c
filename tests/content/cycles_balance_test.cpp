// The balance of the cycle-test circuit: left to the clock over a run of seeds, the bots that
// fail are the bots the doom roll picked, and hardly any other runs out of time. The roll dooms
// a bot with a chance of 0.51 (two rolls of 0.3); a circuit whose walking eats the time left
// over from the waits fails most of the others as well.

#include <string>

#include "challenge/cycle_tests/BotCycleTests.h"
#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "content/register.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Five seeds from the first (two halves of seeds 1 to 10, so that each half runs in its own test).
class CyclesBalance : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(CyclesBalance, TheBotsThatFailAreTheDoomedOnes) {
    constexpr int kSeeds = 5;
    int bots = 0, doomed = 0, failed = 0;
    for (int seed = GetParam(); seed < GetParam() + kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ResetProcessState();
        GameTest::NewWorld(static_cast<std::uint64_t>(seed));
        content::register_content(*w);
        ASSERT_TRUE(w->load_scene_now("CyclesTests"));
        auto* level = w->find_component<CycleTestLevelController>();
        ASSERT_NE(level, nullptr);
        // Until the time is up the list holds the doomed bots only.
        std::size_t doomedHere = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!level->timerEnd) doomedHere = level->failedBots.size();
                return level->timerEnd;
            },
            75));
        bots += static_cast<int>(level->bots.size());
        doomed += static_cast<int>(doomedHere);
        failed += static_cast<int>(level->failedBots.size());
    }
    ASSERT_EQ(bots, 10 * kSeeds);
    // Seeds 1 to 5 doom 21 of their 50 bots, 6 to 10 doom 29: about the 25.5 the chance promises.
    EXPECT_NEAR(doomed, 25.5, 7);
    // Of the 50 a bot that the roll spared runs out of time now and then (one in seeds 6 to 10).
    EXPECT_LE(failed - doomed, 2) << failed << " bots failed, " << doomed << " of them doomed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CyclesBalance, ::testing::Values(1, 6),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

}  // namespace
}  // namespace content_test
