#pragma once
// The touch look area: finger drags on its screen area (it needs a raycast-target graphic on its
// object) become a look delta of the pointer's movement in pixels divided by 50 per drag event.
// A delta stands until the next drag event replaces it, the finger lifts, or 0.1 s pass, so a
// finger held still stops the turn within 0.1 s. The rotation hint is hidden at the first
// non-zero delta.
//
// A finger that landed on the area while it was switched off (held through a round intro that
// kept the player's controls hidden) gets no press from the UI; so at the first update after the
// area is switched on, a finger already down whose landing point now hits the area is taken as
// if it had pressed there, and its moves turn the camera as drags do until it lifts.

#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"

class TolmarCameraRotation : public engine::component, public engine::ui::pointer_handler {
public:
    engine::handle<engine::object> RotationTooltip;
    engine::vec2 delta{0};
    engine::vec2 prevPos{0};
    float _timer = 0;
    bool wasFirstTouch = false;

    void on_drag(const engine::ui::pointer_event& e) override;
    void on_pointer_down(const engine::ui::pointer_event& e) override;
    void on_pointer_up(const engine::ui::pointer_event& e) override;
    bool handles(engine::ui::pointer_event_kind k) const override;

    void update() override;
    void late_update() override;
    void on_enable() override { takeHeld_ = true; }
    void on_disable() override { heldFinger_ = kNoFinger; }

private:
    static constexpr int kNoFinger = -2;  // the mouse is pointer -1
    void TakeHeldFinger();
    void FollowHeldFinger();

    bool takeHeld_ = false;
    int heldFinger_ = kNoFinger;
};
