#include "shell/PulseOpacityAnimation.h"

#include <cmath>

namespace {
constexpr float kStepsPerUnit = 200.0f;  // 0.005 of opacity a frame
}

void PulseOpacityAnimation::start() {
    _canvasGroup = object().get_component<engine::ui::canvas_group>();
    if (_canvasGroup) _pulse = start_routine(Pulse());
}

void PulseOpacityAnimation::on_enable() {
    if (!started() || !_canvasGroup) return;
    stop_routine(_pulse);  // still running when only the component was switched off
    _pulse = start_routine(Pulse());
}

engine::routine PulseOpacityAnimation::Pulse() {
    for (;;) {
        engine::ui::canvas_group* group = _canvasGroup.get();
        if (!group) co_return;
        // Counted in whole steps so that float drift cannot add a frame to a leg.
        const float steps = std::round(group->alpha() * kStepsPerUnit) + (_direction == AnimDirection::Up ? 1.0f : -1.0f);
        group->set_alpha(steps / kStepsPerUnit);
        if (group->alpha() == 1.0f)
            _direction = AnimDirection::Down;
        else if (group->alpha() == 0.0f)
            _direction = AnimDirection::Up;
        co_await engine::next_frame{};
    }
}
