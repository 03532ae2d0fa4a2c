#pragma once
// An agent that walks its own object over the nav mesh, steering around other agents
// (DetourCrowd). Each fixed step it moves the object's world position (and, with
// `update_rotation`, turns it toward where it is going); everything is in world space, so the
// object may sit under moved, rotated or scaled parents. The object stands on the walkable
// geometry itself, not on the mesh's coarser heights.
//
// Enabling puts the agent on the mesh at the point nearest its object (the object snaps there);
// with no mesh within nav_bake_settings::attach_distance it logs a line and stays off the mesh
// until it is enabled or warped again. Disabling takes it out of the crowd and drops its path.
// Moving the object from outside (setting its position) moves the agent there and re-plans to the
// same destination; moved away from any mesh, it leaves the mesh with a log line.
//
// Paths are planned at once: after a successful set_destination, has_path, remaining_distance
// and destination are valid before the call returns. An agent arrives when its remaining
// distance falls to stopping_distance (or within 5 cm of the end, where it settles exactly on
// it): it brakes, and has_path turns false. A destination the agent is already that close to
// gives no path, so setting the same destination at every step does not creep closer.
//
// radius, height and base_offset are in the object's units: they scale with its lossy scale
// (radius with the larger of x and z). Speeds and distances are world units.

#include <cstdint>
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class nav_off_mesh_link;
class nav_world;

/// The off-mesh link an agent is crossing; positions in world space, in the direction of travel.
struct nav_link_crossing {
    vec3 start_pos{0};
    vec3 end_pos{0};
    /// The link's component (empty once it has been destroyed).
    handle<nav_off_mesh_link> link;
};

class nav_agent : public component {
public:
    // Settings. A negative or non-finite value is refused with a log line.
    /// Top speed, world units per second. Default 3.5.
    float speed() const { return speed_; }
    void set_speed(float v);
    /// Turning rate for update_rotation, degrees per second. Default 120.
    float angular_speed() const { return angular_speed_; }
    void set_angular_speed(float v);
    /// World units per second squared. Default 8.
    float acceleration() const { return acceleration_; }
    void set_acceleration(float v);
    /// The agent arrives this far (world units) from the end of its path. Default 0.
    float stopping_distance() const { return stopping_distance_; }
    void set_stopping_distance(float v);
    /// Object units. Defaults 0.5 and 2.
    float radius() const { return radius_; }
    void set_radius(float v);
    float height() const { return height_; }
    void set_height(float v);
    /// Height of the object's origin above the mesh, object units (a model centred on its origin
    /// uses half its height). Default 0.
    float base_offset() const { return base_offset_; }
    void set_base_offset(float v);
    /// Turn the object toward its velocity, about world up, at angular_speed. Default on.
    bool update_rotation = true;
    /// Steer round the other agents (velocity sampling). Off, the agent follows its path straight
    /// and only the crowd's push between overlapping agents keeps them apart (it shoulders its
    /// way through a standing group). Default on.
    bool obstacle_avoidance = true;

    // Movement.
    /// Plans a path to the mesh point nearest `target` (searching up to 64 units away). False, and
    /// nothing changes, when the agent is disabled, off the mesh, or no mesh point is near enough.
    /// A target cut off from the agent gives a path to the reachable point nearest it.
    bool set_destination(vec3 target);
    /// The (projected) target of the last successful set_destination; the agent's own position
    /// before any.
    vec3 destination() const { return destination_; }
    /// A path is being followed: set by set_destination, cleared on arrival, reset_path, warp and
    /// disabling.
    bool has_path() const { return has_path_; }
    /// The path ends short of the destination because the destination cannot be reached.
    bool is_path_partial() const { return has_path_ && partial_; }
    /// Path length left to the end of the path; after arrival the distance to where the path ended;
    /// 0 with no destination or while off the mesh.
    float remaining_distance() const;
    /// While stopped the agent brakes to a standstill and keeps its path. A link crossing in
    /// progress still completes, and so does one it is about to take (within 2.7 radii of the link).
    bool is_stopped() const { return stopped_; }
    void set_stopped(bool on);
    /// Drops the path; the agent brakes to a standstill.
    void reset_path();
    /// Moves the agent (and its object) to the mesh point nearest `p` and drops its path. False,
    /// with nothing moved, when the agent is disabled or no mesh is near `p`.
    bool warp(vec3 p);

    // State.
    bool is_on_nav_mesh() const { return crowd_index_ >= 0; }
    bool is_on_off_mesh_link() const { return crossing_.active; }
    /// The link being crossed; all zero and empty when not on one.
    nav_link_crossing current_off_mesh_link() const;
    /// World units per second (zero while off the mesh).
    vec3 velocity() const { return velocity_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class nav_world;
    bool set_setting(float& field, float v, const char* what);

    float speed_ = 3.5f, angular_speed_ = 120, acceleration_ = 8, stopping_distance_ = 0;
    float radius_ = 0.5f, height_ = 2, base_offset_ = 0;
    bool stopped_ = false;

    // Run-time state, kept by nav_world.
    struct crossing_state {
        bool active = false;
        vec3 from{0}, start{0}, end{0};  // on the mesh; from: where the agent took the link
        float lift_from = 0, lift_start = 0, lift_end = 0, lift = 0;  // mesh to real ground
        float travelled = 0;
        handle<nav_off_mesh_link> link;
    };
    int crowd_index_ = -1;
    vec3 destination_{0};
    vec3 path_end_{0};           // where the current (or last) path ends
    bool has_path_ = false;
    bool has_destination_ = false;
    bool partial_ = false;
    vec3 velocity_{0};
    vec3 written_position_{0};   // the object's world position as the agent last set it
    float planned_at_ = -1e9f;   // scaled time of the last full plan
    crossing_state crossing_;
    mutable float remaining_ = 0;
    mutable bool remaining_valid_ = false;
    // The last destination asked for and where it lies on the mesh: a destination asked for
    // again (every step, by most callers) on the same mesh is not searched for again.
    vec3 asked_{0}, asked_on_mesh_{0};
    std::uint64_t asked_ref_ = 0, asked_mesh_ = 0;
};

}  // namespace engine
