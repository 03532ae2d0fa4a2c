/*
 * Scrolls by changing the content's anchored_position. Moves are worked out and limited in canvas
 * space, then converted to the units of the content's parent as the last step. Drags and immediate
 * focus jumps go through clamp_move and move_content, while an eased focus stores a target that
 * update approaches frame by frame. The methods that measure call view() first and give up when it
 * returns nullptr.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace engine::ui {

// A non-null result also promises that content is set, which lets callers dereference content
// without a check of their own. The mutable flag limits the log to one line per component.
rect_transform* scroll_view::view() const {
    rect_transform* v = viewport.get();
    if (!v) v = object().get_component<rect_transform>();
    if ((!v || !content.get()) && !warned_) {
        warned_ = true;
        logf("scroll_view '", object().name(), "': needs a content and a viewport rect_transform");
    }
    return content.get() ? v : nullptr;
}

vec2 scroll_view::normalized_position() const {
    const rect_transform* v = view();
    if (!v) return vec2{0};
    rect V = v->canvas_rect(), C = content->canvas_rect();
    vec2 out{0};
    for (int a = 0; a < 2; ++a) {
        float hidden = C.size()[a] - V.size()[a];
        // With a viewport spanning 0..100 and content spanning -50..250, 200 units are hidden and
        // the position is 50 / 200 = 0.25. The threshold also keeps the division away from zero.
        if (hidden > 1e-4f) out[a] = std::clamp((V.min[a] - C.min[a]) / hidden, 0.0f, 1.0f);
    }
    return out;
}

void scroll_view::set_normalized_position(vec2 p) {
    const rect_transform* v = view();
    if (!v || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    rect V = v->canvas_rect(), C = content->canvas_rect();
    vec2 move{0};
    const bool axis_on[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        float hidden = C.size()[a] - V.size()[a];
        if (!axis_on[a] || !(hidden > 1e-4f)) continue;
        // The inverse of normalized_position: 0.25 with 200 hidden units and the viewport starting
        // at 0 puts the content's near edge at -50.
        float want_min = V.min[a] - std::clamp(p[a], 0.0f, 1.0f) * hidden;
        move[a] = want_min - C.min[a];
    }
    stop_focus();
    move_content(move);
}

vec2 scroll_view::clamp_move(vec2 move) const {
    const rect_transform* v = view();
    if (!v) return vec2{0};
    rect V = v->canvas_rect(), C = content->canvas_rect();
    const bool axis_on[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axis_on[a] || !(C.size()[a] - V.size()[a] > 1e-4f) || !std::isfinite(move[a])) {
            move[a] = 0;
            continue;
        }
        // The lower bound brings the far edges together and the upper bound the near ones. Content
        // -50..250 over viewport 0..100 may move by -150..50. The overflow test above keeps the
        // bounds in order, as std::clamp requires.
        move[a] = std::clamp(move[a], V.max[a] - C.max[a], V.min[a] - C.min[a]);
    }
    return move;
}

// Requires content to be set. Under a parent scale of 0.5, 10 canvas units become 20 parent units;
// a zero scale gives no move instead of a division by zero.
vec2 scroll_view::to_content_units(vec2 canvas_move) const {
    const engine::object* parent = content->object().parent();
    vec2 scale = parent ? placement_of(*parent).scale : vec2{1};
    return {scale.x != 0 ? canvas_move.x / scale.x : 0, scale.y != 0 ? canvas_move.y / scale.y : 0};
}

void scroll_view::move_content(vec2 move) {
    if (move == vec2{0} || !content.get()) return;
    content->anchored_position += to_content_units(move);
    on_value_changed.invoke(normalized_position());
}

void scroll_view::focus_on(const rect_transform& item, float speed) {
    const rect_transform* v = view();
    if (!v) return;
    // Layout writes the fields that the rectangles below are computed from, so it has to run
    // before they are measured.
    if (canvas* c = canvas::of(object())) update_layout(*c);
    vec2 move = clamp_move(v->canvas_rect().center() - item.canvas_rect().center());
    focus_target_ = content->anchored_position + to_content_units(move);
    if (!(std::isfinite(speed) && speed > 0)) {
        focusing_ = false;
        move_content(move);
        return;
    }
    focus_speed_ = speed;
    focusing_ = true;
}

void scroll_view::update() {
    if (!focusing_) return;
    rect_transform* c = content.get();
    if (!c) {
        focusing_ = false;
        return;
    }
    // Exponential easing makes the result independent of frame rate: two half-length frames leave
    // the same remainder as one full one. Speed 10 over 0.1 s covers about 63% of the distance.
    const float k = 1 - std::exp(-focus_speed_ * time().unscaled_delta_time());
    vec2 now = c->anchored_position + (focus_target_ - c->anchored_position) * k;
    // Easing alone only approaches the target, so this snap is what ends the focus.
    if (glm::length(focus_target_ - now) < 0.01f) {
        now = focus_target_;
        focusing_ = false;
    }
    if (now != c->anchored_position) {
        c->anchored_position = now;
        on_value_changed.invoke(normalized_position());
    }
}

void scroll_view::on_drag(const pointer_event& e) {
    stop_focus();
    const canvas* c = canvas::of(object());
    vec2 from, to;
    if (!c || !c->screen_to_canvas(e.position - e.delta, from) || !c->screen_to_canvas(e.position, to)) return;
    move_content(clamp_move(to - from));
}

}  // namespace engine::ui
