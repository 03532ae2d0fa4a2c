#include "app/script_runner.h"

#include <algorithm>
#include <limits>

#include "app/state_dump.h"
#include "platform/input/input_state.h"
#include "platform/ui/button.h"

namespace app {

namespace {
// Frame times add up in floats; an event due "at 0.5" must not slip a frame on rounding.
constexpr double due_tolerance = 1e-6;
}  // namespace

script_runner::phase script_runner::phase_of(const script_event& e) {
    switch (e.action) {
        case script_action::click:
        case script_action::quit: return phase::command;
        case script_action::dump: return phase::end_of_frame;
        default: return phase::input;
    }
}

bool script_runner::applied(std::size_t index) const {
    switch (phase_of(script_.events[index])) {
        case phase::input: return index < next_input_;
        case phase::command: return index < next_command_;
        case phase::end_of_frame: return index < next_dump_;
    }
    return true;
}

namespace {
bool is_pointer_button(const script_event& e) {
    switch (e.action) {
        case script_action::mouse_down:
        case script_action::mouse_up:
        case script_action::touch_down:
        case script_action::touch_up: return true;
        default: return false;
    }
}
// 1 for the mouse, 2 for touches, 0 for anything else.
int pointer_device(const script_event& e) {
    switch (e.action) {
        case script_action::mouse_move:
        case script_action::mouse_down:
        case script_action::mouse_up: return 1;
        case script_action::touch_down:
        case script_action::touch_move:
        case script_action::touch_up: return 2;
        default: return 0;
    }
}
}  // namespace

void script_runner::apply_due(engine::world& w, phase p, double now, std::size_t& next) {
    const auto& events = script_.events;
    // A long frame may make several events due at once. They still run in the script's order:
    // this phase waits while an earlier event of another phase has not run (events of the same
    // moment run in the frame's phase order).
    double wait_from = std::numeric_limits<double>::infinity();
    auto note_waiting = [&](std::size_t i) {
        if (phase_of(events[i]) != p && !applied(i)) wait_from = std::min(wait_from, events[i].time);
    };
    for (std::size_t i = std::min({next_input_, next_command_, next_dump_}); i < next; ++i) note_waiting(i);
    int pointers_applied = 0;  // bit per device that had an event this frame
    for (; next < events.size() && events[next].time <= now + due_tolerance; ++next) {
        const script_event& e = events[next];
        if (phase_of(e) != p) {
            note_waiting(next);
            continue;
        }
        if (e.time > wait_from + due_tolerance) break;
        // A press or release gets a frame of its own, so a press, a drag and a release are
        // seen apart even when the frames are long.
        const bool button = p == phase::input && is_pointer_button(e);
        if (button && (pointers_applied & pointer_device(e))) break;
        engine::logf("script:", e.line, ": ", e.text);
        apply(w, e);
        ++applied_;
        pointers_applied |= pointer_device(e);
        if (button) {
            ++next;
            break;
        }
    }
    while (next < events.size() && phase_of(events[next]) != p) ++next;
}

void script_runner::feed(engine::world& w, float dt) {
    if (auto* runner = w.service<script_runner>())
        runner->apply_due(w, phase::input, w.time().unscaled_time_precise() + dt, runner->next_input_);
}

void script_runner::input_phase(engine::world& w) {
    apply_due(w, phase::command, w.time().unscaled_time_precise(), next_command_);
}

void script_runner::end_frame(engine::world& w) {
    apply_due(w, phase::end_of_frame, w.time().unscaled_time_precise(), next_dump_);
}

void script_runner::apply(engine::world& w, const script_event& e) {
    auto& in = engine::input_state::of(w);
    // Window pixels (origin top-left) to input pixels (origin bottom-left, y up).
    const engine::vec2 p{e.position.x, in.screen_size().y - e.position.y};
    switch (e.action) {
        case script_action::key_down: in.key_down(e.key); break;
        case script_action::key_up: in.key_up(e.key); break;
        case script_action::mouse_move:
            in.add_mouse_delta(p - in.mouse_position());
            in.set_mouse_position(p);
            break;
        case script_action::mouse_down: in.mouse_button_down(e.number); break;
        case script_action::mouse_up: in.mouse_button_up(e.number); break;
        case script_action::touch_down: in.touch_down(e.number, p); break;
        case script_action::touch_move: in.touch_move(e.number, p); break;
        case script_action::touch_up: {
            if (e.has_position) {
                in.touch_up(e.number, p);
                break;
            }
            const auto& touches = in.touches();
            auto it = std::find_if(touches.begin(), touches.end(), [&](const engine::touch& t) { return t.finger_id == e.number; });
            if (it != touches.end()) in.touch_up(e.number, it->position);
            break;
        }
        case script_action::click: engine::ui::click_by_name(w, e.name); break;
        case script_action::dump:
            if (!write_state(w, e.name)) ++dump_failures_;
            break;
        case script_action::quit: quit_ = true; break;
    }
}

script_runner& script_runner::attach(engine::world& w, script s) {
    if (auto* old = w.service<script_runner>()) w.remove_system(*old);
    auto& runner = w.emplace_service<script_runner>(std::move(s));
    w.add_system(runner);
    return runner;
}

}  // namespace app
