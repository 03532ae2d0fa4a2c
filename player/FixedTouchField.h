#pragma once
// An older touch pad: while a finger that pressed on it moves, `TouchDist` is its movement since
// the previous event; zero once it lifts. Nothing in the game reads `TouchDist`.

#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"

class FixedTouchField : public engine::component, public engine::ui::pointer_handler {
public:
    engine::vec2 TouchDist{0};
    int PointerId = 0;
    bool Pressed = false;

    void on_pointer_down(const engine::ui::pointer_event& e) override;
    void on_drag(const engine::ui::pointer_event& e) override;
    void on_pointer_up(const engine::ui::pointer_event& e) override;
    bool handles(engine::ui::pointer_event_kind k) const override;
};
