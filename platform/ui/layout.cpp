#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scale_to_fit.h"
#include "platform/ui/slider.h"

namespace engine::ui {
namespace {

bool live(const object& o) { return o.active_in_hierarchy() && !o.is_destroying(); }

// Every frame walks every canvas tree, so the components of each (live) object are looked at in
// place rather than listed. Those a hook adds meanwhile wait for the next frame, as in a list.
template <class T, class Fn>
void each_component(object& o, Fn&& fn) {
    const auto& list = o.components();
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!list[i]->is_destroying())
            if (auto* t = component_cast<T>(list[i].get())) fn(*t);
}

void fit_children_first(object& o) {
    for (object* c : o.children())
        if (live(*c)) fit_children_first(*c);
    each_component<content_size_fitter>(o, [](content_size_fitter& f) {
        if (f.enabled()) f.fit();
    });
}

void arrange_parents_first(object& o) {
    each_component<scale_to_fit>(o, [](scale_to_fit& f) {
        if (f.enabled()) f.fit();
    });
    each_component<slider>(o, [](slider& s) { s.update_visuals(); });
    each_component<layout_group>(o, [](layout_group& g) {
        if (g.enabled()) g.arrange();
    });
    for (object* c : o.children())
        if (live(*c)) arrange_parents_first(*c);
}

std::vector<int> hierarchy_position(const world& w, const object& o) {
    std::vector<int> at;
    const object* top = &o;
    for (; top->parent(); top = top->parent()) at.push_back(top->sibling_index());
    const auto& kept = w.kept_roots();
    const bool is_kept = std::find(kept.begin(), kept.end(), top) != kept.end();
    at.push_back(top->sibling_index());
    at.push_back(is_kept ? 0 : 1);
    std::reverse(at.begin(), at.end());
    return at;
}

}  // namespace

std::vector<canvas*> canvases_in_draw_order(const world& w) {
    struct placed {
        canvas* c;
        std::vector<int> at;  // kept (0) or scene (1) root list, root index, then child indices
    };
    std::vector<placed> found;
    for (canvas* c : canvas::awake_canvases(w))
        if (c->is_active_and_enabled() && canvas::of(c->object()) == c) found.push_back({c, hierarchy_position(w, c->object())});
    // Hierarchy order as a walk of the objects would meet them, then the drawing order.
    std::sort(found.begin(), found.end(), [](const placed& a, const placed& b) {
        if (a.c->world_space() != b.c->world_space()) return a.c->world_space();
        if (a.c->sorting_order != b.c->sorting_order) return a.c->sorting_order < b.c->sorting_order;
        if (a.at != b.at) return a.at < b.at;
        // Two canvases on one object: the one added first.
        const auto& list = a.c->object().components();
        for (const auto& x : list) {
            if (x.get() == a.c) return true;
            if (x.get() == b.c) return false;
        }
        return false;
    });
    std::vector<canvas*> out;
    out.reserve(found.size());
    for (const placed& p : found) out.push_back(p.c);
    return out;
}

void update_layout(world& w, vec2 screen_size) {
    for (canvas* c : canvases_in_draw_order(w)) {
        c->set_screen_size(screen_size);
        update_layout(*c);
    }
}

void update_layout(canvas& c) {
    object& root = c.object();
    if (!live(root)) return;
    fit_children_first(root);
    arrange_parents_first(root);
}

}  // namespace engine::ui
