#pragma once
// Third-person camera rig: put it on the pivot the camera turns around (the child of the
// smoothed "CameraRoot"), with the camera object as its child. It keeps two angles, turns the
// pivot by them and places the camera `distance` behind the pivot along its -forward, pulled in
// at once when a wall is in between (a ray from the pivot back to the camera) and eased out again
// when the way clears.
//
// It can run by itself (read_input: turns by its object's camera_input each update) or be driven
// by a game controller, which calls set_angles / rotate, or writes the pivot's rotation itself
// with apply_rotation off. Pitch is positive looking down, yaw positive turning right; the pitch
// stays in [-upper_vertical_limit, lower_vertical_limit], the yaw is not wrapped. Angles start
// from the pivot's local rotation, taken into (-180, 180].
//
// The wall ray skips triggers, the ignore-ray-casts layer (by default) and every collider of the
// character's own body (the nearest rigid_body on the pivot or its parents).

#include "platform/core/world.h"
#include "platform/physics/physics_types.h"

namespace engine {

class camera_input;
class rigid_body;

class third_person_camera : public component {
public:
    /// Wanted distance from the pivot to the camera.
    float distance = 5;
    /// The camera never comes closer than this, walls or not.
    float min_distance = 0.3f;
    /// Space kept between the camera and a wall it was pulled in by.
    float wall_margin = 0.2f;
    /// 1/s: how fast the camera eases back out once the wall is gone (lerp per frame).
    float return_speed = 10;
    layer_mask collision_layers = default_raycast_layers;

    /// Degrees per second per unit of input.
    float turn_speed = 250;
    float upper_vertical_limit = 60;
    float lower_vertical_limit = 60;
    bool read_input = true;
    bool apply_rotation = true;

    /// The camera's object; when empty, the pivot's first child.
    handle<engine::object> camera_object;

    float pitch() const { return pitch_; }
    float yaw() const { return yaw_; }
    /// Sets both angles (the pitch clamped) and turns the pivot now when apply_rotation is on.
    /// Non-finite angles are logged and ignored.
    void set_angles(float pitch, float yaw);
    /// Turns by input x turn_speed x frame time.
    void rotate(float horizontal, float vertical);
    /// Distance from the pivot to the camera as placed at the last late_update.
    float current_distance() const { return current_distance_; }

    void awake() override;
    void update() override;
    void late_update() override;

private:
    void apply_angles();
    float wanted_distance();

    float pitch_ = 0, yaw_ = 0;
    float current_distance_ = -1;  // below 0 until first placed
    handle<rigid_body> own_body_;
    handle<camera_input> input_;
};

}  // namespace engine
