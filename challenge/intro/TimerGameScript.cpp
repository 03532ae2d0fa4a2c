/*
 * Counts `sectionCurrentTime` down once a frame in a routine and writes it as minutes and seconds
 * to the labels in `TimersList`.
 */
#include "challenge/intro/TimerGameScript.h"

#include <cmath>
#include <cstdio>

void TimerGameScript::start() {
    if (!std::isfinite(sectionCurrentTime)) {
        engine::logf("TimerGameScript '", object().name(), "': start time ", sectionCurrentTime, " refused, using 0");
        sectionCurrentTime = 0;
    }
    Show("00:00");
    isTimerGoing = true;
    BeginTimer();
}

void TimerGameScript::BeginTimer() {
    // A routine left running beside the new one would take each frame's time off twice; the new
    // one goes on from the time remaining.
    if (coUpdateTimer) stop_routine(coUpdateTimer);
    isTimerGoing = true;
    coUpdateTimer = start_routine(UpdateTimer());
}

engine::routine TimerGameScript::UpdateTimer() {
    while (isTimerGoing && sectionCurrentTime > 0) {
        // The last step may end just below zero, such as 0.01 - 0.02 = -0.01, which Format still
        // gives as 00:00.
        sectionCurrentTime -= time().delta_time();
        timePlaying = std::chrono::duration<double>(sectionCurrentTime);
        timePlaying_Str = Format(timePlaying);
        Show(timePlaying_Str);
        co_await engine::next_frame{};
    }
}

void TimerGameScript::FinishGame() {}

std::string TimerGameScript::Format(std::chrono::duration<double> span) {
    const double seconds = std::fabs(span.count());
    if (!std::isfinite(seconds)) return "00:00";
    // Whole hours are dropped and fractions cut: 3725.9 s leaves 125.9, shown as 02:05.
    const double withinHour = std::fmod(seconds, 3600.0);
    const int minutes = static_cast<int>(withinHour / 60.0);
    const int wholeSeconds = static_cast<int>(std::fmod(withinHour, 60.0));
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, wholeSeconds);
    return text;
}

void TimerGameScript::Show(const std::string& text) {
    for (const auto& label : TimersList)
        if (engine::world_text* t = label.get()) t->set_text(text);
}
