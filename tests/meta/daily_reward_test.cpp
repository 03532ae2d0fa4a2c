// The seven-day reward on the hub's sandbox scene, over a faked calendar: which day is offered,
// which are green, what each claim pays, and how the chain starts again.

#include <string>

#include "meta/DailyRewardManager.h"
#include "meta/DayRewarded.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "shell/MoneyController.h"
#include "tests/meta/meta_fixture.h"

namespace meta_test {
namespace {

class DailyRewardTest : public MetaTest {
protected:
    /// Starts the scene on 2027-03-<day> at the given time and waits for the modal's set-up.
    void StartOn(int day, int hour = 12, int minute = 0) {
        engine::device::of(*w).set_fake_now(engine::local_time{2027, 3, day, hour, minute, 0});
        Load("ShopTest", 0.5f);
        manager = w->find_component<DailyRewardManager>();
    }
    /// The day offered (0: none) and the green days, as "offered:greens" ("3:12").
    std::string State() {
        int offered = 0;
        std::string greens;
        for (int d = 1; d <= 7; ++d) {
            auto* tile = FindAny(*w, "Day" + std::to_string(d))->get_component<DayRewarded>();
            if (tile->_status == DayRewardedStatus::Available) offered = d;
            if (tile->_status == DayRewardedStatus::GreenScreen) greens += std::to_string(d);
        }
        return std::to_string(offered) + ":" + greens;
    }
    bool ModalOpen() { return FindAny(*w, "DailyRewardModal")->active_self(); }
    void Claim() { Click("GetRewardButton"); }
    engine::preferences& Prefs() { return engine::preferences::of(*w); }

    DailyRewardManager* manager = nullptr;
};

TEST_F(DailyRewardTest, AWeekOfClaimsThenTheChainStartsAgain) {
    const struct {
        int date;
        std::string before, after;
        int coins;  // balance after the claim
    } week[] = {
        {1, "1:", "0:1", 100},       {2, "2:1", "0:12", 250},        {3, "3:12", "0:123", 250},
        {4, "4:123", "0:1234", 500}, {5, "5:1234", "0:12345", 800},  {6, "6:12345", "0:123456", 1200},
        {7, "7:123456", "0:1234567", 1200},
        // The day after day 7: day 1 again, nothing green; the item days now pay coins.
        {8, "1:", "0:1", 1300},      {9, "2:1", "0:12", 1450},       {10, "3:12", "0:123", 1650},
    };
    for (const auto& day : week) {
        SCOPED_TRACE("March " + std::to_string(day.date));
        StartOn(day.date);
        EXPECT_EQ(State(), day.before);
        EXPECT_TRUE(ModalOpen());
        Claim();
        EXPECT_EQ(State(), day.after);
        EXPECT_EQ(MoneyController::Money, day.coins);
        EXPECT_EQ(Prefs().get_int("Money"), day.coins);
        EXPECT_EQ(Prefs().get_string(DayRewarded::LastRewardedTimeKey),
                  "2027-03-" + std::string(day.date < 10 ? "0" : "") + std::to_string(day.date) + " 00:00:00");
        // A second claim the same day is impossible.
        EXPECT_FALSE(FindAny(*w, "GetRewardButton")->active_self());
        EXPECT_TRUE(FindAny(*w, "GetRewardButtonDisabled")->active_self());
    }
    // Days 3 and 7 gave their items once.
    EXPECT_EQ(Prefs().get_string("204-buyed"), "true");
    EXPECT_EQ(Prefs().get_string("104-buyed"), "true");
    EXPECT_EQ(Prefs().get_string("DayRewardedCompleted-3"), "DayCompleted-3");
    EXPECT_TRUE(FindAny(*w, "Day3")->find_child("Body/rewarded-day-basic")->active_self());
    EXPECT_FALSE(FindAny(*w, "Day3")->find_child("Body/rewarded-day-special")->active_self());
}

TEST_F(DailyRewardTest, CalendarDaysCountNotHours) {
    const struct {
        const char* name;
        int claimDate, claimHour, claimMinute;
        int nextDate, nextHour, nextMinute;
        std::string next;
    } cases[] = {
        {"23:59 then 00:01 the next day", 10, 23, 59, 11, 0, 1, "2:1"},
        {"a missed day starts again", 10, 9, 0, 12, 9, 0, "1:"},
        {"the clock set back", 10, 9, 0, 8, 9, 0, "1:"},
        {"later the same day", 10, 9, 0, 10, 22, 0, "0:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        StartOn(c.claimDate, c.claimHour, c.claimMinute);
        Claim();
        StartOn(c.nextDate, c.nextHour, c.nextMinute);
        EXPECT_EQ(State(), c.next);
        EXPECT_EQ(ModalOpen(), c.next[0] != '0');
    }
}

TEST_F(DailyRewardTest, AMissedDayAfterThreeClaimsOffersDayOneWithoutGreens) {
    for (int date : {1, 2, 3}) {
        StartOn(date);
        Claim();
    }
    StartOn(5);
    EXPECT_EQ(State(), "1:");
}

TEST_F(DailyRewardTest, AStoredDateThatDoesNotReadCountsAsNeverClaimed) {
    for (const char* text : {"03/10/2027 00:00:00", "2027-02-30 00:00:00", "2027-03-10 00:00:00 extra"}) {
        SCOPED_TRACE(text);
        NewWorld();
        Prefs().set_string(DayRewarded::LastRewardedTimeKey, text);
        Prefs().set_int(DayRewarded::LastRewardedDayNumberKey, 4);
        engine::log_capture log;
        StartOn(11);
        EXPECT_EQ(State(), "1:");
        EXPECT_GE(log.count("does not read"), 1);
    }
}

}  // namespace
}  // namespace meta_test
