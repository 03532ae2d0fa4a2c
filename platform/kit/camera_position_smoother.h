#pragma once
// Camera position smoother: put it on the camera rig's root ("CameraRoot", a child of the
// character). Each late_update it moves the object a fraction of the way from where it was last
// frame toward its place beside the target, so the camera glides over the character's physics-
// step jerks, steps and landings instead of copying them.
//
// Its place is the target's pose times the offset it had from the target when it woke (its local
// position when the target is its parent). Switched on, it snaps to its place; switched off, it
// goes to its place and follows the target rigidly through the hierarchy.

#include "platform/core/world.h"

namespace engine {

class camera_position_smoother : public component {
public:
    /// 1/s: each frame covers lerp_speed x frame time of the remaining way (capped at all of it).
    /// Negative or not a number: logged, and the object snaps to its place.
    float lerp_speed = 20;

    /// Follows `target` (nullptr: the parent) from now on, keeping the current offset from it.
    void set_target(engine::object* target);
    /// The followed object: the one set, else the parent; nullptr when there is neither.
    engine::object* target() const;
    /// Offset in the target's frame.
    vec3 offset() const { return offset_; }
    /// Moves the object to its place at once.
    void snap();

    void awake() override;
    void on_enable() override { snap(); }
    void on_disable() override { snap(); }
    void late_update() override;

private:
    vec3 place() const;
    void take_offset();

    handle<engine::object> target_;
    bool has_target_ = false;
    vec3 offset_{0};
    vec3 current_{0};
    bool warned_ = false;
};

}  // namespace engine
