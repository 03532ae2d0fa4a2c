/*
 * Finds the hit in two passes. Screen-space canvases are tried from last drawn to first and the
 * first hit wins; only if none hits are the world-space ones compared by distance. Within a canvas
 * the last matching graphic the walk visits wins, by overwriting earlier ones.
 */
#include "platform/ui/raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/camera.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_walk.h"

namespace engine::ui {
namespace {

graphic* topmost_in(const canvas& c, vec2 p) {
    graphic* found = nullptr;
    walk_canvas(c, [&](const object& o, const walk_state& s) {
        if (!s.blocks_raycasts || !s.place.area.contains(p) || (s.clipped && !s.clip.contains(p))) return;
        for (graphic* g : o.get_components<graphic>())
            if (g->raycast_target && g->enabled()) found = g;
    });
    return found;
}

}  // namespace

ui_hit raycast(const world& w, vec2 pixel) { return raycast(canvases_in_draw_order(w), pixel); }

ui_hit raycast(const std::vector<canvas*>& order, vec2 pixel) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        canvas* c = *it;
        if (c->world_space()) continue;
        vec2 p;
        if (!c->screen_to_canvas(pixel, p)) continue;
        if (graphic* g = topmost_in(*c, p)) return {g, c, p};
    }
    ui_hit best;
    float nearest = std::numeric_limits<float>::infinity();
    // One camera look-up for every world-space canvas: it walks the whole scene.
    const camera* cam = nullptr;
    for (canvas* c : order) {
        if (!c->world_space()) continue;
        if (!cam) cam = camera::current(c->world());
        // Without a current camera no world-space canvas can be hit.
        if (!cam) break;
        vec2 p;
        float distance = 0;
        // The negated comparison also rejects a NaN distance, and at equal distances the canvas
        // listed earlier stays.
        if (!c->screen_to_canvas(pixel, p, &distance, cam) || !(distance < nearest)) continue;
        if (graphic* g = topmost_in(*c, p)) {
            best = {g, c, p};
            nearest = distance;
        }
    }
    return best;
}

}  // namespace engine::ui
