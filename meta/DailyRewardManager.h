#pragma once
// The daily-reward modal: seven day tiles, the claim button (or its greyed twin when nothing can
// be claimed) and the modal window, which opens by itself 0.3 s after the scene starts when a day
// is available. "Now" is the device's local clock, taken when the manager is created and again
// when it starts (a modal left open past midnight keeps its day until the scene is loaded again).

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/device/device.h"

class DayRewarded;

/// The JSON record of a time service's answer.
struct TimeResponse {
    std::string dateTime;
};
template <class V>
void fields(V& v, TimeResponse& r) {
    v("dateTime", r.dateTime);
}

class DailyRewardManager : public engine::component {
public:
    engine::local_time CurrentServerTime;
    std::vector<engine::handle<DayRewarded>> DaysRewarded;
    engine::handle<engine::object> ModalRewarded;
    engine::handle<engine::object> GetButtonRewarded;
    engine::handle<engine::object> DisableButtonRewarded;

    void InvokeStart();
    void UpdateDaysVisual();
    void UpdateGetButtonStatus();
    DayRewarded* GetAvailableDayRewarded() const;
    void OnGetButtonClick();
    void HandleOpenModal();

    void awake() override;
    void start() override;
};
