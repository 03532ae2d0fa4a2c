#pragma once
// Layout groups place the active children of their object that have a rect_transform (and
// are not `ignore_layout`), in sibling order, during the layout pass (layout.h). A placed child
// is anchored at its parent's top-left corner; its pivot and size are kept, the anchors and
// anchored_position are overwritten. Children's local scales are not taken into account.
//
// horizontal / vertical: children in a row (left to right) or a column (top to bottom), with
// `spacing` between them and `padding` inside the parent. The block of children sits in the
// free space by `child_alignment`; each child sits across the row or column by the same
// alignment. With `control_child_width` / `control_child_height`, the group sets that size:
// across the row or column, children fill the free space; along it, they share it equally.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

class layout_group : public component {
public:
    rect_offset padding;
    alignment child_alignment = alignment::upper_left;

    /// The unscaled size the children need, padding included.
    virtual vec2 preferred_size() const = 0;
    /// Places the children inside this object's current rectangle.
    virtual void arrange() = 0;

    /// The children this group places, in sibling order.
    std::vector<rect_transform*> layout_children() const;

protected:
    /// Anchors `child` at the top-left and puts its rectangle at (x from the left, y from the top).
    static void place_child(rect_transform& child, float x, float y, vec2 size);
};

class box_layout_group : public layout_group {
public:
    float spacing = 0;
    bool control_child_width = false;
    bool control_child_height = false;

    vec2 preferred_size() const override;
    void arrange() override;

protected:
    explicit box_layout_group(int main_axis) : main_axis_(main_axis) {}

private:
    int main_axis_;  // 0: a row, 1: a column
};

class horizontal_layout_group : public box_layout_group {
public:
    horizontal_layout_group() : box_layout_group(0) {}
};

class vertical_layout_group : public box_layout_group {
public:
    vertical_layout_group() : box_layout_group(1) {}
};

}  // namespace engine::ui
