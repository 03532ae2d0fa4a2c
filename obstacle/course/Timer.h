#pragma once
// The level's play timer on its own text label: resumes from the level's stored time (or its
// scene value when none is stored), counts scaled frame time, shows "mm:ss" (minutes unbounded)
// and stores the time whenever more than 8 s have passed since the last save. Without a store on
// "SaveController" it counts and shows but saves nothing; without a label it shows nothing.

#include <string>

#include "platform/core/world.h"
#include "platform/ui/text.h"

class SaveController;

class Timer : public engine::component {
public:
    engine::handle<engine::ui::text> TextTimer;
    /// Seconds of play; the scene value is the start when no time is stored.
    float TimerNumber = 0;
    /// Seconds since the last save.
    float LastTimerSaved = 0;
    engine::handle<SaveController> _saveController;

    void start() override;
    void update() override;

    /// "mm:ss" of whole minutes and seconds, each with a leading "0" below 10.
    static std::string Format(float seconds);
};
