#pragma once
// An older touch look pad: a drag gives `LookInput` as the offset from where the drag began
// (re-anchored after a 0.6 s pause), 220 pixels across and 360 down for a full unit, each axis
// cut to [-1, 1]; it reads zero again 0.1 s after the last drag and when the finger lifts.
// Nothing in the game reads `LookInput`.

#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"

namespace engine::ui {
class image;
}

class FreeLookCamControl : public engine::component, public engine::ui::pointer_handler {
public:
    static engine::vec2 LookInput;

    engine::handle<engine::ui::image> imgCamControlArea;
    float _timer = 0;
    engine::vec2 InitPos{0};

    void on_pointer_down(const engine::ui::pointer_event& e) override;
    void on_drag(const engine::ui::pointer_event& e) override;
    void on_pointer_up(const engine::ui::pointer_event& e) override;
    bool handles(engine::ui::pointer_event_kind k) const override;

    void start() override;
    void update() override;
};
