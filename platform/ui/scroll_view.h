#pragma once
// A scrolling area: `content` (a child of `viewport`, usually grown by a content size fitter)
// moves inside `viewport` (this object's rect_transform when unset; give it a rect_mask to clip)
// along the enabled axes, never past its edges. Dragging a pointer over it moves the content.
//
// Normalised position per axis: 0 = content's left / bottom edge at the viewport's, 1 = right /
// top edge at the viewport's; 0 on an axis where the content does not overflow.
// `focus_on` eases the content, in unscaled time (so it runs while the game is paused), until
// the item's centre is at the viewport's centre, or as near as the content's edges allow: each
// frame it closes 1 - e^(-speed * dt) of the remaining distance, and snaps once within 0.01
// units. A speed that is not a positive number jumps at once. A drag or a new focus stops it.

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

class scroll_view : public component, public pointer_handler {
public:
    handle<rect_transform> viewport, content;
    bool horizontal = false, vertical = true;
    /// Fires with the normalised position whenever the content moves.
    event<vec2> on_value_changed;

    vec2 normalized_position() const;
    /// Clamped to [0, 1] per axis; axes that are off or do not overflow stay put.
    void set_normalized_position(vec2 p);
    float vertical_normalized_position() const { return normalized_position().y; }
    void set_vertical_normalized_position(float y) { set_normalized_position({normalized_position().x, y}); }
    float horizontal_normalized_position() const { return normalized_position().x; }
    void set_horizontal_normalized_position(float x) { set_normalized_position({x, normalized_position().y}); }

    void focus_on(const rect_transform& item, float speed);
    bool is_focusing() const { return focusing_; }
    void stop_focus() { focusing_ = false; }

    void update() override;
    void on_pointer_down(const pointer_event&) override { stop_focus(); }
    void on_drag(const pointer_event& e) override;
    bool handles(pointer_event_kind k) const override {
        return k == pointer_event_kind::down || k == pointer_event_kind::drag || k == pointer_event_kind::up;
    }

private:
    rect_transform* view() const;
    /// Clamps a canvas-space move of the content so that it stays over the viewport.
    vec2 clamp_move(vec2 move) const;
    /// Moves the content by `move` canvas units (already clamped).
    void move_content(vec2 move);
    vec2 to_content_units(vec2 canvas_move) const;

    bool focusing_ = false;
    float focus_speed_ = 0;
    vec2 focus_target_{0};  // content anchored_position
    mutable bool warned_ = false;
};

}  // namespace engine::ui
