#pragma once
// The physics world of a game world, on Bullet: rigid bodies, colliders, contact events and
// scene queries. It attaches itself to the world on first use (`physics_world::of(w)`; the
// components do this when they are switched on) and runs in the world's fixed step.
//
// Each fixed step of 0.02 s is exactly one simulation step:
//   1. colliders and bodies take up field changes, the poses of static colliders and kinematic
//      bodies come from their transforms, moved dynamic bodies are teleported, and the forces
//      gathered since the last step are applied;
//   2. the simulation step (gravity (0, -9.81, 0) unless changed);
//   3. dynamic bodies write their poses to their transforms;
//   4. trigger overlaps and collisions are gathered and the contact events raised (see
//      contact_listener.h).
// Boxes and convex hulls touch face to face, so they come to rest. A dynamic body that has been
// nearly still (under 0.8 m/s and 1 rad/s) for 2 s, together with every body it touches, falls
// asleep: it costs next to nothing and keeps its pose and contacts (their stay events go on)
// until something wakes it: a write to its transform, velocity, forces, moves, mass, kinematic
// flag, colliders or gravity (the world's included), a body reaching it, or what it rests on
// moving or going away. Kinematic bodies never sleep. Every layer collides with every other. Each collider has friction 0.6 (0.36 for a pair) and no
// bounce. There is no continuous collision detection: a body that moves more than its own
// size in one step (size x 50 per second) can pass through a thin wall.
//
// Queries see the colliders as they stood after the last step, plus those switched on since
// (at their pose at the first query after that). Call sync_transforms() to make queries see
// transforms written since. Layers come from each collider's object at the time of the query. Results
// that could tie are ordered by collider creation order, so every query is deterministic.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/physics_types.h"

namespace engine {

class collider;
class rigid_body;
namespace physics_detail {
struct access;
struct state;
}  // namespace physics_detail

class physics_world final : public frame_system {
public:
    explicit physics_world(world& w);
    ~physics_world() override;
    physics_world(const physics_world&) = delete;
    physics_world& operator=(const physics_world&) = delete;

    /// The world's physics, attached (as a service and a frame system) on first use.
    static physics_world& of(world& w);
    /// The world's physics if it is attached, else nullptr.
    static physics_world* find(const world& w);

    vec3 gravity() const;
    void set_gravity(vec3 g);

    /// Works out ahead what making the box colliders of `coming` (a sketch of the next scene,
    /// world::sketch_scene) will need, so the scene's first step or query does not: the face
    /// lists this world keeps by box size and margin. Nothing else changes.
    void prepare_shapes(const world& coming);
    /// How many box sizes this world keeps face lists for.
    std::size_t kept_box_sizes() const;

    /// Nearest hit along the ray within `max_distance`, on the layers in `mask`, triggers
    /// included unless `hit_triggers` is false. A ray starting inside a shape does not hit that
    /// shape. A zero or non-finite direction, or a negative distance, hits nothing (log line).
    std::optional<raycast_hit> raycast(vec3 origin, vec3 direction,
                                       float max_distance = std::numeric_limits<float>::infinity(),
                                       layer_mask mask = default_raycast_layers, bool hit_triggers = true);
    std::optional<raycast_hit> raycast(const ray& r, float max_distance = std::numeric_limits<float>::infinity(),
                                       layer_mask mask = default_raycast_layers, bool hit_triggers = true);
    /// Whether raycast() would hit anything.
    bool raycast_any(vec3 origin, vec3 direction, float max_distance = std::numeric_limits<float>::infinity(),
                     layer_mask mask = default_raycast_layers, bool hit_triggers = true);
    /// Every collider (triggers included) touching or inside the sphere, in creation order.
    /// A radius that is negative or not a number gives none (log line); zero tests the point.
    std::vector<collider*> overlap_sphere(vec3 center, float radius, layer_mask mask = all_layers);

    /// The collider a pointer ray (from the camera) lands on: raycast with the default layers,
    /// triggers included.
    std::optional<raycast_hit> pick(const ray& r, float max_distance = std::numeric_limits<float>::infinity());
    /// A pointer press along `r`: calls on_pointer_down of every enabled pointer_listener on the
    /// object of the picked collider. Returns that object, or nullptr when nothing was hit.
    object* pointer_down(const ray& r, float max_distance = std::numeric_limits<float>::infinity());

    /// Moves every collider as its query sees it to where its transform stands now.
    void sync_transforms();

    std::size_t body_count() const;
    std::size_t collider_count() const;
    /// Physics steps run so far.
    long step_count() const;

    void fixed_step(world&) override;
    void scene_unloaded(world&) override;

private:
    friend class collider;
    friend class rigid_body;
    friend struct physics_detail::access;
    void add(collider& c);
    /// Removes it and raises its exits.
    void remove(collider& c);
    /// Removes it without events (the world is being torn down).
    void forget(collider& c);
    void add(rigid_body& b);
    void remove(rigid_body& b);
    void forget(rigid_body& b);

    std::unique_ptr<physics_detail::state> s_;
};

}  // namespace engine
