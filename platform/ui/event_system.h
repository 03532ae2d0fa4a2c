#pragma once
// Routes pointers to UI elements, once per frame in the input phase (before any update).
//
// Each frame it lays the canvases out for the input's screen size, then for the mouse
// (pointer -1, left button) and every touch (by finger id):
//   move  – the pointer moved: to the handler over it;
//   down  – a press began: to the handler over the topmost raycast target (raycast.h) hit;
//   drag  – the pointer of a press moved: to the drag handler found when the press began;
//   up    – the press ended: to the handlers that took its down and its drags;
//   click – the press ended over the same click handler it began on, and no drag handler other
//           than that one moved it further than `drag_threshold` pixels.
// A touch that begins and ends within one frame gives down, up and click; a cancelled touch
// gives no click. Handlers are found as pointer_handler.h says.
//
// World input (camera look, clicks on the 3D scene) asks first: a press that lands on the UI
// is consumed, and a gesture that began on the UI stays the UI's until it ends.

#include <functional>
#include <map>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/raycast.h"

namespace engine::ui {

class event_system : public frame_system {
public:
    static constexpr float drag_threshold = 10;

    /// The world's event system, attached (and hooked into the frame) on first use. Every
    /// canvas attaches it when it wakes.
    static event_system& of(world& w);

    void input_phase(world& w) override;
    void scene_unloaded(world&) override { pointers_.clear(); }

    /// The pointer was over a UI raycast target at this frame's input phase.
    bool pointer_over_ui(int pointer_id = mouse_pointer_id) const;
    /// This frame's down, drag or up of the pointer went to the UI (its press began on the UI).
    bool consumed_this_frame(int pointer_id = mouse_pointer_id) const;
    /// The pointer is held in a press that began on the UI.
    bool pressed_on_ui(int pointer_id = mouse_pointer_id) const;

    /// Called at the end of the input phase once for every press that began this frame off the
    /// UI (the left mouse button, a touch), with its pixel position, in the order they came:
    /// world input that acts on presses (clicks on the 3D scene) hooks in here.
    std::function<void(world&, vec2 pixel)> on_scene_press;

private:
    struct pointer {
        bool known = false, pressed = false, on_ui = false, moved_far = false;
        bool over_ui = false, consumed = false, seen = false;
        vec2 position{0}, press_position{0};
        handle<component> down, drag, click;
    };
    void process(int id, vec2 position, bool went_down, bool went_up, bool cancelled);
    void end_press(pointer& p, const pointer_event& e, const ui_hit& hit, bool cancelled);

    std::map<int, pointer> pointers_;
    std::vector<vec2> scene_presses_;  // this input phase's
    std::vector<canvas*> canvases_;  // this input phase's, in drawing order
};

/// False when the world has no event system.
bool pointer_over_ui(const world& w, int pointer_id = mouse_pointer_id);
bool consumed_this_frame(const world& w, int pointer_id = mouse_pointer_id);

}  // namespace engine::ui
