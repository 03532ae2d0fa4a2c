#pragma once
// The rectangle of a UI element inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). Between
// anchor_min and anchor_max the element stretches with its parent; size_delta is added to that
// stretch (with equal anchors it is the whole size); anchored_position moves the pivot from the
// point the pivot's fraction picks between the anchors. The pivot (0..1 of the element) is also
// the centre of the object's local scale, whose x and y scale the element and its children.
// Units are canvas units; the canvas's own rectangle is the root. An object without a
// rect_transform inside a canvas takes its parent's rectangle. Rectangles are computed when
// asked, from the current fields, so they follow a canvas resize at once; layout groups and
// content size fitters write these fields during the layout pass (see layout.h).
//
// The object's position and rotation play no part (except for a world-space canvas's root).

#include "platform/core/world.h"
#include "platform/ui/rect.h"

namespace engine::ui {

class canvas;

/// An element's rectangle in canvas space, the product of the scales above and on it, and its
/// own unscaled size (what layout works with).
struct placement {
    rect area;
    vec2 scale{1};
    vec2 size{0};
};

class rect_transform : public component {
public:
    vec2 anchor_min{0.5f}, anchor_max{0.5f};
    vec2 pivot{0.5f};
    vec2 size_delta{100, 100};
    vec2 anchored_position{0};
    /// Left out of the parent's layout group.
    bool ignore_layout = false;

    /// Anchors at both corners of the parent with no margin: the element fills its parent.
    void stretch_to_parent();
    void set_anchors(vec2 min, vec2 max) {
        anchor_min = min;
        anchor_max = max;
    }
    /// Sets size_delta so that the unscaled size on one axis (0 = x, 1 = y) becomes `size`.
    void set_size_along(int axis, float size);
    void set_size(vec2 size) {
        set_size_along(0, size.x);
        set_size_along(1, size.y);
    }

    /// Rectangle in canvas space, scales applied.
    rect canvas_rect() const { return resolve().area; }
    /// Rectangle in screen pixels (screen-space canvases; canvas space for world space).
    rect screen_rect() const;
    /// Unscaled width and height.
    vec2 size() const { return resolve().size; }
    placement resolve() const;
    /// The canvas this element belongs to, or nullptr outside any canvas.
    ui::canvas* canvas() const;

    /// Where a screen pixel falls in canvas space (see canvas::screen_to_canvas).
    bool screen_to_canvas(vec2 pixel, vec2& out) const;
    /// True when the pixel lies inside canvas_rect.
    bool contains_screen_point(vec2 pixel) const;

    /// Places a child inside its parent's placement (the step resolve repeats down the chain).
    static placement place(const placement& parent, const rect_transform* child, vec2 child_scale);
};

/// The placement of any object inside a canvas (one without a rect_transform takes its parent's).
placement placement_of(const object& o);
/// The x and y of the object's local scale (1 for non-finite values).
vec2 element_scale(const object& o);

}  // namespace engine::ui
