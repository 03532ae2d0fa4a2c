#pragma once
// Fades the canvas group on its own object in and out without end: 0.005 of opacity per frame,
// so exactly 200 frames each way, starting by fading out (an opacity between two steps moves to
// the nearest step first). The direction turns when the opacity reaches 1 or 0. Switched off and
// on again, it carries on from where it stood. Without a canvas group it does nothing.

#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"

class PulseOpacityAnimation : public engine::component {
public:
    enum class AnimDirection { Down = 0, Up = 1 };

    void start() override;
    /// Resumes the pulse after the object was switched off (which stops routines).
    void on_enable() override;

    AnimDirection Direction() const { return _direction; }

private:
    engine::routine Pulse();

    engine::handle<engine::ui::canvas_group> _canvasGroup;
    AnimDirection _direction = AnimDirection::Down;
    engine::routine_handle _pulse;
};
