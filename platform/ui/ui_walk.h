#pragma once
// One walk over a canvas tree shared by drawing and pointer hits: active objects depth first,
// parents before children (so later siblings are on top), each with its placement, the
// opacity of the canvas groups above it, whether they let the pointer through, and the clip
// rectangle of the masks above it.

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

struct walk_state {
    placement place;
    float alpha = 1;
    bool blocks_raycasts = true;
    bool clipped = false;
    rect clip;
};

namespace detail {

template <class Fn>
void walk_object(const object& o, walk_state s, Fn& fn, bool is_root) {
    if (!o.active_in_hierarchy() || o.is_destroying()) return;
    if (!is_root)
        if (auto* rt = o.get_component<rect_transform>()) s.place = rect_transform::place(s.place, rt, element_scale(o));
    for (const auto& c : o.components())  // in place: this runs for every object every frame
        if (const auto* g = component_cast<const canvas_group>(c.get()); g && !g->is_destroying() && g->enabled()) {
            s.alpha *= g->alpha();
            s.blocks_raycasts = s.blocks_raycasts && g->blocks_raycasts;
        }
    if (const rect_mask* m = o.get_component<rect_mask>(); m && m->enabled()) {
        s.clip = s.clipped ? s.clip.intersect(s.place.area) : s.place.area;
        s.clipped = true;
    }
    fn(o, s);
    for (const object* c : o.children()) walk_object(*c, s, fn, false);
}

}  // namespace detail

/// Calls `fn(const object&, const walk_state&)` for every live object of the canvas's tree.
template <class Fn>
void walk_canvas(const canvas& c, Fn&& fn) {
    walk_state s;
    s.place.size = c.size();
    s.place.area = c.area();
    detail::walk_object(c.object(), s, fn, true);
}

}  // namespace engine::ui
