#pragma once
// A countdown display: from `sectionCurrentTime` seconds (set in the scene) down to zero in game
// time, written as "mm:ss" to every label of `TimersList` each frame. It only displays: nothing
// reacts when it reaches zero. When it starts every label reads "00:00"; a start value that is 0
// or less leaves them so. A start value that is not a finite number is refused with a log line
// and counts as 0.

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/world_text.h"

class TimerGameScript : public engine::component {
public:
    std::vector<engine::handle<engine::world_text>> TimersList;
    /// Seconds left.
    float sectionCurrentTime = 0;
    bool isTimerGoing = false;
    /// The time left as last shown.
    std::chrono::duration<double> timePlaying{0};
    std::string timePlaying_Str;
    engine::routine_handle coUpdateTimer;

    void start() override;

    /// (Re)starts the countdown routine.
    void BeginTimer();
    /// The countdown: each frame, its first step at once, takes the frame time off the time left
    /// and shows it; ends once the time left is no longer positive or `isTimerGoing` is cleared.
    engine::routine UpdateTimer();
    /// Does nothing: reaching zero ends nothing.
    void FinishGame();

    /// "mm:ss": two-digit minutes within the hour and whole seconds, without sign or fraction
    /// (59.9 s gives "00:59", 3725 s "02:05"). Non-finite spans give "00:00".
    static std::string Format(std::chrono::duration<double> span);

private:
    void Show(const std::string& text);
};
