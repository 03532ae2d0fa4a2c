#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/slider.h"

namespace engine::ui {
namespace {

bool live(const object& o) { return o.active_in_hierarchy() && !o.is_destroying(); }

void fit_children_first(object& o) {
    for (object* c : o.children())
        if (live(*c)) fit_children_first(*c);
    for (content_size_fitter* f : o.get_components<content_size_fitter>())
        if (f->enabled()) f->fit();
}

void arrange_parents_first(object& o) {
    for (slider* s : o.get_components<slider>()) s->update_visuals();
    for (layout_group* g : o.get_components<layout_group>())
        if (g->enabled()) g->arrange();
    for (object* c : o.children())
        if (live(*c)) arrange_parents_first(*c);
}

}  // namespace

std::vector<canvas*> canvases_in_draw_order(const world& w) {
    std::vector<canvas*> out;
    for (canvas* c : w.find_components<canvas>())
        if (c->enabled() && canvas::of(c->object()) == c) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const canvas* a, const canvas* b) {
        if (a->world_space() != b->world_space()) return a->world_space();
        return a->sorting_order < b->sorting_order;
    });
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
