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

class CyclesBalance : public ContentTest {};

TEST_F(CyclesBalance, TheBotsThatFailAreTheDoomedOnes) {
    constexpr int kSeeds = 10;
    int bots = 0, doomed = 0, failed = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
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
        const int late = static_cast<int>(level->failedBots.size() - doomedHere);
        EXPECT_LE(late, 2) << "bots that the roll spared ran out of time";
        bots += static_cast<int>(level->bots.size());
        doomed += static_cast<int>(doomedHere);
        failed += static_cast<int>(level->failedBots.size());
    }
    ASSERT_EQ(bots, 10 * kSeeds);
    // These seeds doom 50 of the 100 bots, close to the 51 the chance promises.
    EXPECT_NEAR(doomed, 51, 10);
    EXPECT_LE(failed - doomed, 3) << failed << " bots failed, " << doomed << " of them doomed";
}

}  // namespace
}  // namespace content_test
