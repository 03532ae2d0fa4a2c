/*
 * Gathers the scene's day tiles, lets them work out their state, and then shows either the claim
 * button or its disabled twin. The status lives in the tiles; this class only reads it, so tiles
 * must have run StartDay before their status is asked for.
 */
#include "meta/DailyRewardManager.h"

#include "meta/DayRewarded.h"
#include "platform/ui/button.h"

void DailyRewardManager::awake() { CurrentServerTime = engine::device::of(world()).now(); }

void DailyRewardManager::start() {
    if (engine::object* b = GetButtonRewarded.get())
        if (auto* button = b->get_component<engine::ui::button>()) button->on_click.add(*this, [this] { OnGetButtonClick(); });
    // Emptied first, so that another start would not list a tile twice.
    DaysRewarded.clear();
    for (DayRewarded* day : world().find_components<DayRewarded>(true)) DaysRewarded.emplace_back(*day);
    CurrentServerTime = engine::device::of(world()).now();
    invoke(&DailyRewardManager::InvokeStart, 0.3f);
}

// The order matters: UpdateDaysVisual runs StartDay on the tiles, and the two steps after it read
// their status.
void DailyRewardManager::InvokeStart() {
    UpdateDaysVisual();
    UpdateGetButtonStatus();
    if (GetAvailableDayRewarded())
        if (engine::object* modal = ModalRewarded.get()) modal->set_active(true);
}

void DailyRewardManager::UpdateDaysVisual() {
    for (const auto& h : DaysRewarded)
        if (DayRewarded* day = h.get()) {
            // Set before StartDay, so that the tile can already reach its manager there.
            day->DailyRewardManager = *this;
            day->StartDay();
        }
}

void DailyRewardManager::UpdateGetButtonStatus() {
    const bool available = GetAvailableDayRewarded() != nullptr;
    if (engine::object* b = GetButtonRewarded.get()) b->set_active(available);
    if (engine::object* b = DisableButtonRewarded.get()) b->set_active(!available);
}

// With several available tiles the first in list order wins; tiles that no longer exist are
// skipped.
DayRewarded* DailyRewardManager::GetAvailableDayRewarded() const {
    for (const auto& h : DaysRewarded)
        if (DayRewarded* day = h.get(); day && day->_status == DayRewardedStatus::Available) return day;
    return nullptr;
}

// Looks the tile up at click time, so a click with nothing available does nothing.
void DailyRewardManager::OnGetButtonClick() {
    DayRewarded* day = GetAvailableDayRewarded();
    if (!day) return;
    day->HandleDayClick();
    UpdateGetButtonStatus();
    UpdateDaysVisual();
}

void DailyRewardManager::HandleOpenModal() {
    if (engine::object* modal = ModalRewarded.get()) modal->set_active(true);
}
