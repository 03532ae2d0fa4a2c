/*
 * Runs one tile's cycle from stored claim to screen. GetState loads the last claim and measures
 * the days since, GetCurrentStatus turns them into a status, and UpdateVisual shows it; the order
 * matters because each step reads the fields the one before it left. A click pays, stores the new
 * claim and runs the same cycle again, for this tile only. The tiles share two preference keys, so
 * a claim on one changes what the others work out at their next StartDay.
 */
#include "meta/DayRewarded.h"

#include <string>
#include <vector>

#include "meta/DailyRewardManager.h"
#include "meta/RewardDate.h"
#include "meta/ShopController.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "shell/MoneyController.h"

namespace {
// Any non-empty value under this key means that the day's item has been given. The day is part of
// the key, so days 3 and 7 are tracked apart.
std::string CompletedKey(int day) { return "DayRewardedCompleted-" + std::to_string(day); }
}  // namespace

void DayRewarded::start() {
    // Taken before GetState, because Now() reads the clock through this handle.
    DailyRewardManager = world().find_component<::DailyRewardManager>();
    GetVisualStaff();
    _status = DayRewardedStatus::Disabled;
    animator = object().get_component<engine::animator>();
    GetState();
    GetCurrentStatus();
    GetVisualStaff();
    UpdateVisual();
    SetCorrectRewardedDayVisual();
}

void DayRewarded::StartDay() {
    GetState();
    GetVisualStaff();
    GetCurrentStatus();
    UpdateVisual();
    SetCorrectRewardedDayVisual();
}

// A handle without a matching name keeps its former value, and the users of these handles test
// them for null, so a tile may lack some of the parts.
void DayRewarded::GetVisualStaff() {
    // The tile itself first, then its descendants in hierarchy order, inactive ones included; a
    // later match replaces an earlier one.
    auto keep = [this](engine::object& o) {
        const std::string& n = o.name();
        if (n == "green-okay") _greenScreen = o;
        else if (n == "inactive-wrapper") _disableScreen = o;
        else if (n == "rewarded-day-special") _rewardDaySpecialImage = o;
        else if (n == "rewarded-day-basic") _rewardDayBasicImage = o;
        else if (n == "rewarded-day-text-special") _rewardDaySpecialText = o;
        else if (n == "rewarded-day-text-basic") _rewardDayBasicText = o;
    };
    std::vector<engine::object*> stack{&object()};
    while (!stack.empty()) {
        engine::object* o = stack.back();
        stack.pop_back();
        keep(*o);
        const auto& children = o->children();
        // The stack pops its last element first, so the children go on in reverse to come off in
        // hierarchy order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

// The manager's time comes first; the device clock is used only when the manager handle is empty.
engine::local_time DayRewarded::Now() const {
    if (const ::DailyRewardManager* m = DailyRewardManager.get()) return m->CurrentServerTime;
    return engine::device::of(world()).now();
}

void DayRewarded::GetState() {
    engine::preferences& prefs = engine::preferences::of(world());
    const std::string stored = prefs.get_string(LastRewardedTimeKey);
    std::optional<engine::local_time> last;
    if (!stored.empty()) {
        last = RewardDate::Parse(stored);
        // The key is shared by the tiles, so only day 1 reports a bad text.
        if (!last && DayNumber == 1) engine::log("DayRewarded: the stored date of the last claim does not read; counted as never claimed");
    }
    // Never claimed: three days ago, so that day 1 is offered.
    _lastRewardedTime = last ? RewardDate::Days(RewardDate::Midnight(*last)) : RewardDate::Days(Now()) - 3.0;
    _datesDifference = RewardDate::Days(RewardDate::Midnight(Now())) - _lastRewardedTime;
    _lastRewardedDayNumber = last ? prefs.get_int(LastRewardedDayNumberKey) : 0;
    // On the day after day 7 the count restarts at 0, so day 1 matches "last + 1" and no tile is
    // green. On the day of the claim itself the difference is 0 and all seven stay green.
    if (_lastRewardedDayNumber == 7 && _datesDifference >= 1 && _datesDifference < 2) _lastRewardedDayNumber = 0;
}

// With last = 3 and d = 0, days 1 to 3 are green and day 4 is disabled. With d = 1, day 4 becomes
// available. With d = 2 the chain is broken: day 1 is available and the others are disabled.
void DayRewarded::GetCurrentStatus() {
    const double d = _datesDifference;
    const int last = _lastRewardedDayNumber;
    if (DayNumber == 1 && (d >= 2 || d < 0))
        _status = DayRewardedStatus::Available;
    else
        _status = last >= DayNumber && d >= 0 && d < 2 ? DayRewardedStatus::GreenScreen : DayRewardedStatus::Disabled;
    if (d >= 1 && d < 2 && DayNumber == last + 1) _status = DayRewardedStatus::Available;
}

void DayRewarded::UpdateVisual() {
    switch (_status) {
        case DayRewardedStatus::Available: SetScreenState(false, false); break;
        case DayRewardedStatus::Disabled: SetScreenState(true, false); break;
        case DayRewardedStatus::GreenScreen: SetScreenState(false, true); break;
    }
}

void DayRewarded::SetScreenState(bool nextDisableScreen, bool nextGreenScreen) {
    if (engine::object* o = _disableScreen.get()) o->set_active(nextDisableScreen);
    if (engine::object* o = _greenScreen.get()) o->set_active(nextGreenScreen);
}

void DayRewarded::SetCorrectRewardedDayVisual() {
    if (!IsRewardedDay) return;
    // The special look stands for the item still to be won, the basic look for the coins paid once
    // it has been given.
    const bool special = engine::preferences::of(world()).get_string(CompletedKey(DayNumber)).empty();
    for (auto* o : {_rewardDaySpecialImage.get(), _rewardDaySpecialText.get()})
        if (o) o->set_active(special);
    for (auto* o : {_rewardDayBasicImage.get(), _rewardDayBasicText.get()})
        if (o) o->set_active(!special);
}

void DayRewarded::HandleDayClick() {
    // A successful claim leaves the tile green, so a second click stops here and pays nothing.
    if (_status != DayRewardedStatus::Available) return;
    switch (DayNumber) {
        case 1: GetRewardDay1(); break;
        case 2: GetRewardDay2(); break;
        case 3: GetRewardDay3(); break;
        case 4: GetRewardDay4(); break;
        case 5: GetRewardDay5(); break;
        case 6: GetRewardDay6(); break;
        case 7: GetRewardDay7(); break;
        default: break;
    }
    engine::preferences& prefs = engine::preferences::of(world());
    // Stored at midnight, so the next day counts by calendar date: a claim at 23:00 gives a
    // difference of 1 an hour later.
    prefs.set_string(LastRewardedTimeKey, RewardDate::Format(RewardDate::Midnight(Now())));
    prefs.set_int(LastRewardedDayNumberKey, DayNumber);
    GetState();
    GetCurrentStatus();
    UpdateVisual();
    if (engine::animator* a = animator.get()) a->set_trigger("rewarded");
    if (engine::audio_source* s = SuccessSound.get()) s->play();
    // Runs after the payment, which may have written the completed key, so a first item claim
    // changes the tile to its basic look at once.
    SetCorrectRewardedDayVisual();
}

void DayRewarded::PayCoins(int amount) { MoneyController::Increment(world(), amount); }

void DayRewarded::PayItemOrCoins(int coins) {
    engine::preferences& prefs = engine::preferences::of(world());
    if (!prefs.get_string(CompletedKey(DayNumber)).empty()) {
        PayCoins(coins);
        return;
    }
    ShopController::SetClothBuyedById(world(), RewardedClothId);
    // Written only on the item path; later claims of this day find it and take the coin branch
    // above.
    prefs.set_string(CompletedKey(DayNumber), "DayCompleted-" + std::to_string(DayNumber));
}

void DayRewarded::GetRewardDay1() { PayCoins(100); }
void DayRewarded::GetRewardDay2() { PayCoins(150); }
void DayRewarded::GetRewardDay3() { PayItemOrCoins(200); }
void DayRewarded::GetRewardDay4() { PayCoins(250); }
void DayRewarded::GetRewardDay5() { PayCoins(300); }
void DayRewarded::GetRewardDay6() { PayCoins(400); }
void DayRewarded::GetRewardDay7() { PayItemOrCoins(500); }
