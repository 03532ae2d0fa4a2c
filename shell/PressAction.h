#pragma once
// A screen control that acts when pressed (not on release), as a jump or a trigger should: a
// pointer down on its element calls `action`; without an action a press does nothing.

#include <functional>

#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"

class PressAction : public engine::component, public engine::ui::pointer_handler {
public:
    std::function<void()> action;

    void on_pointer_down(const engine::ui::pointer_event&) override;
    bool handles(engine::ui::pointer_event_kind k) const override { return k == engine::ui::pointer_event_kind::down; }
};
