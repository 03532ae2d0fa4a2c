/*
 * Compares the object's unscaled size with its parent's, less the margins, and writes the smaller
 * ratio, capped at 1, to its local x and y scale.
 */
#include "platform/ui/scale_to_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine::ui {

void scale_to_fit::fit() {
    const auto* rt = object().get_component<rect_transform>();
    const engine::object* parent = object().parent();
    if (!rt || !parent) return;
    // size() leaves scales out, so the scale written below does not disturb the next fit. An
    // element 400 wide in 200 of room gets 0.5.
    const vec2 own = rt->size();
    const vec2 room = placement_of(*parent).size - vec2{2 * std::max(margin, 0.0f)};
    float s = 1;
    for (int axis = 0; axis < 2; ++axis)
        if (own[axis] > 0 && room[axis] > 0) s = std::min(s, room[axis] / own[axis]);
    if (!std::isfinite(s) || !(s > 0)) s = 1;
    auto& t = object().transform();
    const vec3 was = t.local_scale();
    if (was.x != s || was.y != s) t.set_local_scale({s, s, was.z});
}

}  // namespace engine::ui
