// The countdown display: the "mm:ss" text, counting down in game time to zero and stopping there,
// and start values that leave it at "00:00".

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "challenge/intro/TimerGameScript.h"
#include "content/templates/round_intro.h"
#include "platform/render/world_text.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

// Seconds are cut toward zero, the sign is dropped and whole hours are discarded: -0.5 gives
// 00:00, -61 gives 01:01, and 3725 s, which is 1 h 2 min 5 s, gives 02:05. Infinity and NaN show
// as zero.
TEST(CountdownFormat, MinutesWithinTheHourAndWholeSecondsWithoutSign) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00"},       {-0.5, "00:00"},    {-61, "01:01"}, {0.99, "00:00"},
        {59.9, "00:59"},    {61, "01:01"},      {599.5, "09:59"}, {3599.9, "59:59"},
        {3600, "00:00"},    {3725, "02:05"},    {90061, "01:01"},
        {std::numeric_limits<double>::infinity(), "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerGameScript::Format(std::chrono::duration<double>(c.seconds)), c.text) << c.seconds;
}

class CountdownTest : public ChallengeTest {
protected:
    /// A countdown from `seconds` with two labels, started (one frame run).
    void Make(float seconds) {
        Build([&](engine::world& s) {
            timer = &content::AddCountdownDisplay(s, nullptr, engine::vec3{0, 3, 0}, seconds);
            // Starts with "--" so that a shown "00:00" must have been written by the timer.
            second = &s.create_object("SecondLabel").add_component<engine::world_text>("--");
            timer->TimersList.emplace_back(second);
        });
        // The display helper has already put its own label at the front of the list; the second
        // was appended behind it.
        first = timer->TimersList.front().get();
        Step();
    }
    void ExpectShown(const std::string& text) {
        EXPECT_EQ(first->text(), text);
        EXPECT_EQ(second->text(), text);
    }

    TimerGameScript* timer = nullptr;
    engine::world_text* first = nullptr;
    engine::world_text* second = nullptr;
};

TEST_F(CountdownTest, CountsGameTimeDownToZeroAndStops) {
    Make(2.5f);
    ExpectShown("00:02");
    w->time().set_time_scale(0.5f);
    Run(2);  // 1 s of game time
    // Make has already used up one frame, hence the extra kFrame.
    EXPECT_NEAR(timer->sectionCurrentTime, 2.5f - kFrame - 1, 1e-3f);
    ExpectShown("00:01");
    // Back to full speed, as 2 s at half speed would cover only 1 s of the roughly 1.5 s left.
    w->time().set_time_scale(1);

    Run(2);
    EXPECT_LE(timer->sectionCurrentTime, 0);
    // The last frame may carry the time below zero, but by less than one frame.
    EXPECT_GT(timer->sectionCurrentTime, -kFrame);
    ExpectShown("00:00");
    const float stoppedAt = timer->sectionCurrentTime;
    Run(1);
    EXPECT_EQ(timer->sectionCurrentTime, stoppedAt);
}

// If the earlier countdowns kept running beside the new one, 1 s of play would take off more than
// 1 s.
TEST_F(CountdownTest, RestartingReplacesTheRunningCountdown) {
    Make(10);
    timer->BeginTimer();
    timer->BeginTimer();
    const float before = timer->sectionCurrentTime;
    Run(1);
    EXPECT_NEAR(before - timer->sectionCurrentTime, 1, 1e-3f);
}

// Infinity belongs here too: it is no usable start, so the display stays at zero.
TEST_F(CountdownTest, StartAtOrBelowZeroOrNotANumberShowsZeroAndNeverChanges) {
    for (float start : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(start);
        Make(start);
        ExpectShown("00:00");
        const float left = timer->sectionCurrentTime;
        Run(1);
        ExpectShown("00:00");
        // NaN never equals itself, so this check would already fail if a NaN start were kept; the
        // next one names that cause.
        EXPECT_EQ(timer->sectionCurrentTime, left);
        EXPECT_FALSE(std::isnan(left));
    }
}

}  // namespace
}  // namespace challenge_test
