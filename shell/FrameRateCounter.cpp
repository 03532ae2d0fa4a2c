/*
 * Counts frames over an interval of real time, shows their average rate, then starts the count
 * afresh.
 */
#include "shell/FrameRateCounter.h"

#include <cmath>
#include <string>

void FrameRateCounter::update() {
    _elapsed += time().unscaled_delta_time();
    ++_frames;
    // A zero, negative or non-finite interval becomes 0.5 s, so _elapsed is above zero when it
    // divides below.
    const float interval = std::isfinite(UpdateInterval) && UpdateInterval > 0 ? UpdateInterval : 0.5f;
    if (_elapsed < interval) return;
    // For example, 31 frames in 0.52 s give 59.6, shown as 60.
    if (engine::ui::text* label = Target())
        label->set("FPS: " + std::to_string(static_cast<int>(std::lround(_frames / _elapsed))));
    _elapsed = 0;
    _frames = 0;
}

void FrameRateCounter::on_disable() {
    if (engine::ui::text* label = Target()) label->set("");
    _elapsed = 0;
    _frames = 0;
}

engine::ui::text* FrameRateCounter::Target() {
    if (!Label) Label = object().get_component<engine::ui::text>();
    return Label.get();
}
