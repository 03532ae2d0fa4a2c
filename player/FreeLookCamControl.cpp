/*
 * Drag events write the shared `LookInput` and restart `_timer`; the frame update ages the timer
 * and clears the input once drags stop arriving.
 */
#include "player/FreeLookCamControl.h"

#include <algorithm>

#include "platform/ui/image.h"

engine::vec2 FreeLookCamControl::LookInput{0};

namespace {
constexpr float kReanchorPause = 0.6f;
constexpr float kClearAfter = 0.1f;
}  // namespace

bool FreeLookCamControl::handles(engine::ui::pointer_event_kind k) const {
    using K = engine::ui::pointer_event_kind;
    return k == K::down || k == K::drag || k == K::up;
}

void FreeLookCamControl::start() { imgCamControlArea = object().get_component<engine::ui::image>(); }

void FreeLookCamControl::on_pointer_down(const engine::ui::pointer_event& e) { InitPos = e.position; }

void FreeLookCamControl::on_drag(const engine::ui::pointer_event& e) {
    // Must be tested before the timer is reset, or the pause would go unnoticed.
    if (_timer > kReanchorPause) InitPos = e.position;
    _timer = 0;
    // A drag 110 pixels right and 90 down of the anchor gives (0.5, 0.25).
    LookInput.x = std::clamp((e.position.x - InitPos.x) / 220.0f, -1.0f, 1.0f);
    LookInput.y = std::clamp((InitPos.y - e.position.y) / 360.0f, -1.0f, 1.0f);
}

void FreeLookCamControl::on_pointer_up(const engine::ui::pointer_event&) { LookInput = engine::vec2{0}; }

void FreeLookCamControl::update() {
    _timer += time().delta_time();
    if (_timer > kClearAfter) LookInput = engine::vec2{0};
}
