#pragma once
// One day tile of the seven-day reward. It works out its own state from the stored last claim
// ("_lastRewardedTime", the claim's date at 00:00 in RewardDate's form, and
// "_lastRewardedDayNumber") against the manager's current time, counting calendar days:
//   - day 1 is available when two days or more have passed since the last claim (or nothing was
//     ever claimed, or the text does not parse), or when the last claim lies in the future;
//   - the day after the last claimed one is available on the next calendar day (after day 7,
//     day 1 again);
//   - otherwise the days up to the last claimed one are green while the chain holds.
// Claiming pays the prize: coins on days 1, 2, 4, 5 and 6 (100, 150, 250, 300, 400); on days 3
// and 7 the item `RewardedClothId` the first time, 200 or 500 coins afterwards.

#include "platform/core/world.h"
#include "platform/device/device.h"

class DailyRewardManager;
namespace engine {
class animator;
class audio_source;
}  // namespace engine

enum class DayRewardedStatus { Available = 0, Disabled = 1, GreenScreen = 2 };

class DayRewarded : public engine::component {
public:
    static constexpr const char* LastRewardedTimeKey = "_lastRewardedTime";
    static constexpr const char* LastRewardedDayNumberKey = "_lastRewardedDayNumber";

    int DayNumber = 1;
    /// The day of the last claim, in days (RewardDate::Days).
    double _lastRewardedTime = 0;
    int _lastRewardedDayNumber = 0;
    DayRewardedStatus _status = DayRewardedStatus::Disabled;
    engine::handle<engine::object> _greenScreen, _disableScreen;
    double _datesDifference = 0;
    engine::handle<engine::animator> animator;
    engine::handle<engine::object> _rewardDaySpecialImage, _rewardDayBasicImage;
    engine::handle<engine::object> _rewardDaySpecialText, _rewardDayBasicText;
    engine::handle<engine::audio_source> SuccessSound;
    bool IsRewardedDay = false;
    int RewardedClothId = 0;
    engine::handle<::DailyRewardManager> DailyRewardManager;

    void StartDay();
    void GetVisualStaff();
    void GetState();
    void GetCurrentStatus();
    void UpdateVisual();
    void SetScreenState(bool nextDisableScreen, bool nextGreenScreen);
    void SetCorrectRewardedDayVisual();
    /// Claims this day if it is available.
    void HandleDayClick();

    void GetRewardDay1();
    void GetRewardDay2();
    void GetRewardDay3();
    void GetRewardDay4();
    void GetRewardDay5();
    void GetRewardDay6();
    void GetRewardDay7();

    void start() override;

private:
    engine::local_time Now() const;
    void PayCoins(int amount);
    /// Day 3 and day 7: the item the first time, then coins.
    void PayItemOrCoins(int coins);
};
