/*
 * Arranges children in two steps: sizes are settled and summed first, then a cursor walks the main
 * axis from an aligned start. One code path serves rows and columns by indexing vectors with the
 * axis, 0 for x and 1 for y, which runs downwards here until place_child converts it.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

namespace engine::ui {

std::vector<rect_transform*> layout_group::layout_children() const {
    std::vector<rect_transform*> out;
    for (engine::object* c : object().children()) {
        if (!c->active_self() || c->is_destroying()) continue;
        auto* rt = c->get_component<rect_transform>();
        if (rt && !rt->ignore_layout) out.push_back(rt);
    }
    return out;
}

void layout_group::place_child(rect_transform& child, float x, float y, vec2 size) {
    child.anchor_min = child.anchor_max = vec2{0, 1};
    child.size_delta = size;
    // Anchored positions grow upwards from the top edge, hence the minus: y 10, height 40 and a
    // centred pivot give -30.
    child.anchored_position = {x + size.x * child.pivot.x, -(y + size.y * (1 - child.pivot.y))};
}

vec2 box_layout_group::preferred_size() const {
    const int m = main_axis_, c = 1 - main_axis_;
    auto children = layout_children();
    vec2 out{padding.left + padding.right, padding.top + padding.bottom};
    float along = 0, across = 0;
    for (rect_transform* child : children) {
        vec2 s = child->size();
        along += s[m];
        across = std::max(across, s[c]);
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    out[m] += along;
    out[c] += across;
    return out;
}

void box_layout_group::arrange() {
    auto children = layout_children();
    if (children.empty()) return;
    const int m = main_axis_, c = 1 - main_axis_;
    const bool control[2] = {control_child_width, control_child_height};
    const vec2 own = placement_of(object()).size;
    const vec2 free{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // May be negative when padding and gaps exceed the room; it is clamped to 0 where it is used.
    const float share = (free[m] - gaps) / static_cast<float>(children.size());

    std::vector<vec2> sizes;
    float total = gaps;
    for (rect_transform* child : children) {
        vec2 s = child->size();
        if (control[m]) s[m] = std::max(share, 0.0f);
        if (control[c]) s[c] = std::max(free[c], 0.0f);
        sizes.push_back(s);
        total += s[m];
    }
    // Fractions of the free space measured from the left (x) and from the top (y).
    const vec2 from_start{horizontal_fraction(child_alignment), 1 - vertical_fraction(child_alignment)};
    const vec2 start{padding.left, padding.top};
    // With 200 free and a total of 120, centring starts 40 past the padding; centred content that
    // is too long makes the offset negative and spills evenly over both ends.
    float cursor = start[m] + (free[m] - total) * from_start[m];
    for (std::size_t i = 0; i < children.size(); ++i) {
        vec2 at;
        at[m] = cursor;
        at[c] = start[c] + (free[c] - sizes[i][c]) * from_start[c];
        place_child(*children[i], at.x, at.y, sizes[i]);
        cursor += sizes[i][m] + spacing;
    }
}

}  // namespace engine::ui
