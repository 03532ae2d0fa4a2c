/*
 * Turns the raw mouse and touch state of a frame into calls on pointer handlers. The input phase
 * refreshes the layout first, then sends each pointer through `process`, which raycasts, updates
 * that pointer's entry in `pointers_` and delivers events, with `end_press` closing a press.
 * Entries outlive the frame, so drags and releases reach the handlers found at the press. Presses
 * off the UI are collected and handed out once all pointers are done.
 */
#include "platform/ui/event_system.h"

#include <vector>

#include "platform/input/input_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace engine::ui {
namespace {

/// The nearest handler of `kind` at or above `o`, up to its canvas's object.
handle<component> find_handler(const object* o, pointer_event_kind kind) {
    // A null start, as when the raycast hit nothing, gives an empty handle. Components that are
    // disabled or do not take this kind are passed over and the climb goes on.
    for (; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* h = component_cast<pointer_handler>(c.get()); h && c->is_active_and_enabled() && h->handles(kind))
                return handle<component>(c.get());
        // The canvas object's own handlers were tried just above. A nested canvas does not stop
        // the climb, since `canvas::of` gives the outermost one.
        if (auto* cv = o->get_component<canvas>(); cv && canvas::of(*o) == cv) break;
    }
    return {};
}

void deliver(const handle<component>& target, void (pointer_handler::*hook)(const pointer_event&),
             const pointer_event& e) {
    // Resolved at each delivery, because the target may have gone or been disabled since the press
    // began.
    component* c = target.get();
    if (!c || !c->is_active_and_enabled()) return;
    if (auto* h = component_cast<pointer_handler>(c)) (h->*hook)(e);
}

}  // namespace

event_system& event_system::of(world& w) {
    if (auto* s = w.service<event_system>()) return *s;
    auto& s = w.emplace_service<event_system>();
    w.add_system(s);
    return s;
}

void event_system::input_phase(world& w) {
    input_state& in = input_state::of(w);
    update_layout(w, in.screen_size());
    canvases_ = canvases_in_draw_order(w);
    // Cleared here rather than at the end of the phase, so the query functions keep this frame's
    // answers until the next input phase.
    for (auto& [id, p] : pointers_) {
        p.consumed = false;
        p.over_ui = false;
        p.seen = false;
    }
    process(mouse_pointer_id, in.mouse_position(), in.get_mouse_button_down(0), in.get_mouse_button_up(0), false);
    const std::vector<touch> touches = in.touches();
    for (const touch& t : touches) {
        if (t.finger_id == mouse_pointer_id) continue;  // the mouse's id; no real finger has it
        const bool ending = t.phase == touch_phase::ended || t.phase == touch_phase::canceled;
        auto it = pointers_.find(t.finger_id);
        // A touch that began and ended between two frames shows only its end: press it first.
        const bool down = t.phase == touch_phase::began || (ending && (it == pointers_.end() || !it->second.pressed));
        // A touch first seen as ended is pressed by this call and released by the next, at the
        // same position, so no drag comes between.
        if (down && ending) process(t.finger_id, t.position, true, false, false);
        process(t.finger_id, t.position, down && !ending, ending, t.phase == touch_phase::canceled);
    }
    // A touch that ended this frame was seen, so its entry stays and `consumed_this_frame` can
    // still answer for it; it goes on the next frame without that finger.
    std::erase_if(pointers_, [](const auto& e) { return e.first != mouse_pointer_id && !e.second.seen && !e.second.pressed; });
    canvases_.clear();
    std::vector<vec2> presses;
    // Emptying the member first means presses neither repeat nor pile up when no hook is set.
    presses.swap(scene_presses_);
    if (on_scene_press)
        for (vec2 pixel : presses) on_scene_press(w, pixel);
}

void event_system::process(int id, vec2 position, bool went_down, bool went_up, bool cancelled) {
    pointer& p = pointers_[id];
    // A first sighting or a new press counts as no movement, so a finger id used again does not
    // jump from its old position.
    const vec2 delta = p.known && !went_down ? position - p.position : vec2{0};
    p.known = p.seen = true;
    p.position = position;
    const ui_hit hit = raycast(canvases_, position);
    p.over_ui = p.over_ui || static_cast<bool>(hit);
    const object* over = hit ? &hit.target->object() : nullptr;
    const pointer_event e{id, position, delta};
    const bool moved = delta != vec2{0};

    if (moved && over) deliver(find_handler(over, pointer_event_kind::move), &pointer_handler::on_pointer_move, e);
    if (went_down) {
        // Must run before the handles below are overwritten, or the old handlers would never get
        // their up.
        if (p.pressed) end_press(p, e, hit, true);  // its end was lost
        p.pressed = true;
        p.on_ui = over != nullptr;
        p.moved_far = false;
        p.press_position = position;
        p.down = find_handler(over, pointer_event_kind::down);
        p.drag = find_handler(over, pointer_event_kind::drag);
        p.click = find_handler(over, pointer_event_kind::click);
        p.consumed = p.consumed || p.on_ui;
        if (!p.on_ui) scene_presses_.push_back(position);
        deliver(p.down, &pointer_handler::on_pointer_down, {id, position, vec2{0}});
    } else if (p.pressed && moved) {
        // Measured from the press position and never reset while held: two moves of 6 pixels the
        // same way make 12 and pass the threshold of 10, and moving back does not undo it. Drags
        // are delivered below the threshold too.
        if (glm::length(position - p.press_position) > drag_threshold) p.moved_far = true;
        p.consumed = p.consumed || p.on_ui;
        deliver(p.drag, &pointer_handler::on_drag, e);
    }
    if (went_up && p.pressed) end_press(p, e, hit, cancelled);
}

void event_system::end_press(pointer& p, const pointer_event& e, const ui_hit& hit, bool cancelled) {
    p.consumed = p.consumed || p.on_ui;
    // Copied out and reset before any handler runs, so `pressed_on_ui` is already false inside
    // them.
    const handle<component> down = p.down, drag = p.drag, click = p.click;
    // A button in a draggable list loses its click once the list is dragged far enough; a
    // component that takes both drag and click keeps it.
    const bool drag_took_over = p.moved_far && drag && !(drag == click);
    p.pressed = p.on_ui = p.moved_far = false;
    p.down = p.drag = p.click = nullptr;
    deliver(down, &pointer_handler::on_pointer_up, e);
    if (drag && !(drag == down)) deliver(drag, &pointer_handler::on_pointer_up, e);
    if (cancelled || drag_took_over || !click) return;
    const object* over = hit ? &hit.target->object() : nullptr;
    // Searched afresh from what lies under the release, so ending on another child of the same
    // click handler still clicks.
    if (find_handler(over, pointer_event_kind::click) == click) deliver(click, &pointer_handler::on_pointer_click, e);
}

bool event_system::pointer_over_ui(int pointer_id) const {
    auto it = pointers_.find(pointer_id);
    return it != pointers_.end() && it->second.over_ui;
}

bool event_system::consumed_this_frame(int pointer_id) const {
    auto it = pointers_.find(pointer_id);
    return it != pointers_.end() && it->second.consumed;
}

bool event_system::pressed_on_ui(int pointer_id) const {
    auto it = pointers_.find(pointer_id);
    return it != pointers_.end() && it->second.pressed && it->second.on_ui;
}

bool pointer_over_ui(const world& w, int pointer_id) {
    const auto* s = w.service<event_system>();
    return s && s->pointer_over_ui(pointer_id);
}

bool consumed_this_frame(const world& w, int pointer_id) {
    const auto* s = w.service<event_system>();
    return s && s->consumed_this_frame(pointer_id);
}

}  // namespace engine::ui
