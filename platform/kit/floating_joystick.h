#pragma once
// The on-screen floating joystick: a stick that appears where a finger lands inside its area
// and reads how far the finger has moved from there.
//
// Each frame (update) it follows the world's input_state: a touch that begins inside the area
// takes the stick, if no finger holds it already; it then follows that finger id only, until the
// finger lifts (or the touch is cancelled). Touches that begin outside the area, or while the
// stick is held, are left alone; but a finger already down inside the area when the stick is
// switched on (one held through an intro that kept the controls off) takes it at the first update,
// from the point where it landed. With use_mouse the left mouse button acts as one more finger
// (for desktop runs with the touch layout). Positions are pixels, origin bottom-left, y up.
//
// The axes are the finger's offset divided by handle_range, cut to length 1; inside the dead
// zone they read 0, and beyond it they rise from 0 again (no jump at its edge). Readers see the
// values of the last update. Switching the component off releases the stick.

#include "platform/core/world.h"

namespace engine {

class floating_joystick : public component {
public:
    /// Where a touch may start the stick, as fractions of the screen size (0..1, bottom-left
    /// origin). An empty or inverted area is logged and the left half of the screen is used.
    vec2 area_min{0, 0};
    vec2 area_max{0.5f, 1};
    /// Pixels from the centre at which an axis reads 1 (and how far the handle travels). Values
    /// that are not a positive number are logged and taken as 100.
    float handle_range = 100;
    /// Fraction of handle_range around the centre that reads 0, in [0, 1).
    float dead_zone = 0.1f;
    bool use_mouse = true;

    /// In [-1, 1]; positive is right / up.
    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    vec2 direction() const { return input_; }

    /// A finger (or the mouse) holds the stick.
    bool is_pressed() const { return finger_ != no_finger; }
    /// The held finger id, mouse_finger for the mouse, or no_finger.
    int finger_id() const { return finger_; }
    static constexpr int no_finger = -1000;
    static constexpr int mouse_finger = -1;

    /// Where the stick's background is drawn: the point where the finger landed, or the centre
    /// of the area while idle.
    vec2 background_position() const;
    /// Where the handle is drawn: the background moved by the offset, at most handle_range away.
    vec2 handle_position() const { return background_position() + handle_offset_; }

    /// Returns the stick to rest: axes 0, released. A finger still down does not take it again;
    /// it needs a new touch.
    void reset_input();

    void update() override;
    void on_enable() override { take_held_ = true; }
    void on_disable() override { reset_input(); }

private:
    struct area {
        vec2 min, max;
    };
    area pixel_area() const;
    void follow(vec2 position);

    int finger_ = no_finger;
    vec2 origin_{0};
    vec2 handle_offset_{0};
    vec2 input_{0};
    mutable bool warned_area_ = false;
    bool warned_range_ = false;
    bool take_held_ = false;
};

}  // namespace engine
