/*
 * Computes rectangles on demand by climbing to the outermost canvas and folding each
 * rect_transform's placement back down to the target. No result is kept here, so a query reflects
 * the current anchors, sizes and scales of the whole chain and costs a walk up the tree.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <vector>

#include "platform/ui/canvas.h"

namespace engine::ui {
namespace {

bool finite(vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// The placement of `target` (or of its parent when `parent_only`), folded down from the
/// outermost canvas; a tree without a canvas starts from an empty rectangle at the origin.
placement resolve_chain(const object& target, bool parent_only) {
    std::vector<const object*> chain;
    const object* root = nullptr;
    canvas* root_canvas = nullptr;
    for (const object* o = &target; o; o = o->parent()) {
        chain.push_back(o);
        // The climb does not stop at a canvas, so the outermost one overwrites any nested inside
        // it.
        if (auto* c = o->get_component<canvas>()) {
            root = o;
            root_canvas = c;
        }
    }
    placement p;
    std::size_t start = chain.size();  // chain is bottom-up; fold from its end
    if (root_canvas) {
        p.size = root_canvas->size();
        p.area = {vec2{0}, p.size};
        while (start > 0 && chain[start - 1] != root) --start;
        // For a chain of label, panel, canvas this leaves `start` at 2, so panel then label are
        // folded in and the canvas's own rect_transform is never applied.
        --start;  // the canvas object itself is the root placement
    }
    std::size_t stop = parent_only ? 1 : 0;
    for (std::size_t i = start; i-- > stop;) {
        if (auto* rt = chain[i]->get_component<rect_transform>()) p = rect_transform::place(p, rt, element_scale(*chain[i]));
    }
    return p;
}

}  // namespace

vec2 element_scale(const object& o) {
    vec3 s = o.transform().local_scale();
    return finite(vec2(s)) ? vec2(s) : vec2{1};
}

placement placement_of(const object& o) { return resolve_chain(o, false); }

placement rect_transform::place(const placement& parent, const rect_transform* child, vec2 s) {
    const vec2 P = parent.size;
    vec2 amin = child->anchor_min * P, amax = child->anchor_max * P;
    vec2 size = amax - amin + child->size_delta;
    vec2 pivot_at = amin + (amax - amin) * child->pivot + child->anchored_position;
    // Scaling happens around the pivot, while `size` stays unscaled so that children lay out in
    // their parent's own units.
    vec2 lo = pivot_at - size * s * child->pivot;
    vec2 a = parent.area.min + parent.scale * lo, b = a + parent.scale * size * s;
    placement out;
    out.scale = parent.scale * s;
    out.size = size;
    // A negative scale swaps the corners, so they are sorted again.
    out.area = {glm::min(a, b), glm::max(a, b)};
    // Non-finite results collapse to an empty rectangle at the parent's min corner, which keeps
    // NaN from spreading to children.
    if (!finite(out.area.min) || !finite(out.area.max) || !finite(out.size) || !finite(out.scale)) {
        out.area = {parent.area.min, parent.area.min};
        out.size = vec2{0};
        out.scale = parent.scale;
    }
    return out;
}

placement rect_transform::resolve() const { return resolve_chain(object(), false); }

void rect_transform::stretch_to_parent() {
    anchor_min = vec2{0};
    anchor_max = vec2{1};
    size_delta = vec2{0};
    anchored_position = vec2{0};
}

void rect_transform::set_size_along(int axis, float size) {
    if (axis < 0 || axis > 1 || !std::isfinite(size)) {
        logf("rect_transform '", object().name(), "': size ", size, " on axis ", axis, " refused");
        return;
    }
    vec2 parent = resolve_chain(object(), true).size;
    // Inverts the size formula in `place`: anchors 0 and 1 in a parent 200 wide need a size_delta
    // of -50 to be 150.
    size_delta[axis] = size - (anchor_max[axis] - anchor_min[axis]) * parent[axis];
}

rect rect_transform::screen_rect() const {
    rect r = canvas_rect();
    const ui::canvas* c = canvas();
    if (!c || c->world_space()) return r;
    float s = c->scale_factor();
    return {r.min * s, r.max * s};
}

ui::canvas* rect_transform::canvas() const { return canvas::of(object()); }

bool rect_transform::screen_to_canvas(vec2 pixel, vec2& out) const {
    const ui::canvas* c = canvas();
    return c && c->screen_to_canvas(pixel, out);
}

bool rect_transform::contains_screen_point(vec2 pixel) const {
    vec2 p;
    // The conversion must come first, since `p` is only meaningful when it succeeds.
    return screen_to_canvas(pixel, p) && canvas_rect().contains(p);
}

}  // namespace engine::ui
