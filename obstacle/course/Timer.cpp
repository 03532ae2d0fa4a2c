/*
 * Adds up frame time, redraws the label every frame and writes the total to preferences at
 * intervals. start() has to run first, because it supplies the label, the store and the time to
 * resume from.
 */
#include "obstacle/course/Timer.h"

#include <cmath>

#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "platform/storage/preferences.h"

namespace {
constexpr float kSaveEvery = 8;

std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void Timer::start() {
    TextTimer = object().get_component<engine::ui::text>();
    _saveController = SaveController::Find(world());
    if (const SaveController* store = _saveController.get())
        TimerNumber = engine::preferences::of(world()).get_float(LevelProgressKeys::Time(store->LevelNumber), TimerNumber);
    else
        engine::log("Timer: no store on \"SaveController\"; the play time is not saved");
}

void Timer::update() {
    const float dt = time().delta_time();
    TimerNumber += dt;
    LastTimerSaved += dt;
    if (engine::ui::text* label = TextTimer.get()) label->set(Format(TimerNumber));
    if (LastTimerSaved <= kSaveEvery) return;
    // Restarts from 0 whether or not a store exists, and drops the overshoot: a save at 8.01 s
    // does not bring the next one forward.
    LastTimerSaved = 0;
    if (const SaveController* store = _saveController.get())
        engine::preferences::of(world()).set_float(LevelProgressKeys::Time(store->LevelNumber), TimerNumber);
}

// Fractions are cut off, not rounded: 125.7 s gives 2 minutes and 5 seconds, "02:05", and 3600 s
// gives "60:00".
std::string Timer::Format(float seconds) {
    const auto minutes = static_cast<long long>(std::floor(seconds / 60));
    const auto rest = static_cast<long long>(std::floor(std::fmod(seconds, 60.0f)));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}
