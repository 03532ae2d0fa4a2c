#pragma once
// The Bullet side of the physics world. Included only by this facility's own sources.
//
// Two Bullet worlds: `dynamics` simulates bodies (each a compound of its solid colliders, or the
// one collider's own shape when it sits at the body's origin) and
// the static solid colliders; `queries` holds one object per collider, triggers included, at
// its world pose, and answers ray casts, sphere overlaps and the trigger overlap tests.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/box_faces.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace engine::physics_detail {

inline btVector3 to_bt(vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bt(quat q) { return {q.x, q.y, q.z, q.w}; }
inline vec3 to_vec3(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline quat to_quat(const btQuaternion& q) {
    return quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                static_cast<float>(q.z()));
}

struct pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    bool operator==(const pose&) const = default;
    btTransform bt() const { return btTransform(to_bt(rotation), to_bt(position)); }
};
inline pose to_pose(const btTransform& t) { return {to_vec3(t.getOrigin()), to_quat(t.getRotation())}; }
inline bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A built shape with the data it points into.
struct shape_holder {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;  // for a triangle-surface shape
    bool concave = false;
    box_faces* faces = nullptr;  // where a box takes its face lists from, when the world keeps them
};

// Tags in btCollisionObject::getUserIndex().
inline constexpr int tag_body = 1;
inline constexpr int tag_collider = 2;
// In btCollisionObject::getUserIndex2(): the object's contacts stand as at the step before (see
// gather_touches), set on static colliders and by the write-back on bodies.
inline constexpr int tag_frozen = 1;

struct body_rec;

/// The contact listeners among an object's components, as found at a component revision.
struct listener_cache {
    struct entry {
        component* c;
        contact_listener* l;  // the same component
    };
    std::uint64_t revision = ~std::uint64_t{0};
    std::vector<entry> found;
};

struct collider_rec {
    // What each step's sync reads first, together.
    collider* comp = nullptr;
    body_rec* owner = nullptr;        // as resolved at the last sync
    std::uint64_t seen_revision = 0;  // the object's transform world_revision() then
    std::uint64_t seen_bodies = 0;    // state::bodies_revision then
    vec3 seen_center{0};              // the collider's centre then
    collider::shape_key built_key;
    vec3 built_scale{0};
    bool built_convex = false;
    bool trigger = false;  // as taken up at the last sync
    bool grouped = false;  // has joined the simulation as its fields ask
    bool settled = false;  // has been through a step
    bool in_query = false;
    bool query_stale = false;  // its body moved since `query` was placed
    bool fresh = true;         // not yet built: fields may still be set after it was added
    bool moved = false;        // static, and moved by its transform since it settled
    bool warned_hull = false;

    handle<collider> alive;
    std::uint64_t serial = 0;
    shape_holder shape;                             // empty shape: takes no part
    int child = -1;                                 // index in the owner's children, -1 when not one
    btTransform local{btTransform::getIdentity()};  // pose in the owner's frame
    pose sim_pose;                                  // world pose as the simulation last took it
    pose query_pose;                                // world pose of `query`
    btCollisionObject query;                        // in the query world while it has a shape
    std::unique_ptr<btCollisionObject> fixed;       // a static solid collider in the dynamics world
    listener_cache listeners;                       // on the collider's object
};

struct body_config {
    float mass = 1;
    bool kinematic = false;
    bool freeze_rotation = false;
    bool operator==(const body_config&) const = default;
};

struct body_rec {
    rigid_body* comp = nullptr;
    handle<rigid_body> alive;
    std::uint64_t serial = 0;
    object* obj = nullptr;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* solid = nullptr;           // in the simulation: the compound or the one child's shape
    std::unique_ptr<btSphereShape> placeholder;  // stands in while the body has no solid collider
    std::vector<collider_rec*> children;         // compound order
    bool shape_dirty = true;
    bool in_world = false;
    body_config applied;
    bool configured = false;
    pose last_written;             // transform pose read back after the body last wrote it
    vec3 step_velocity{0};         // linear velocity entering the last step
    btVector3 applied_gravity{0, 0, 0};
    bool gravity_applied = false;  // applied_gravity set since the last reconfiguration
    float applied_drag = 0, applied_angular_drag = 0;
    bool damping_applied = false;
    std::uint64_t seen_revision = 0;  // the transform's world_revision() as last_written was taken
    pose kinematic_target;         // where a kinematic body goes in this step
    bool kinematic_moved = false;  // by move_position / move_rotation
    bool warned_mass = false;
    int asleep_steps = 0;      // steps in a row it has ended asleep, up to 3
    listener_cache listeners;  // on the body's object
};

using pair_key = std::pair<std::uint64_t, std::uint64_t>;  // creation indices, lower first
struct pair_hash {
    std::size_t operator()(const pair_key& k) const {
        return std::hash<std::uint64_t>{}(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

enum class contact_kind { trigger, collision };

struct pair_state {
    contact_kind kind = contact_kind::trigger;
    handle<collider> a, b;  // a is the older collider
    handle<rigid_body> body_a, body_b;
    bool heard_a = false, heard_b = false;  // enter raised to that side
};

/// One pair touching after a step.
struct touch {
    pair_key key;
    contact_kind kind = contact_kind::trigger;
    collider_rec* a = nullptr;  // the older collider
    collider_rec* b = nullptr;
    std::uint32_t first_point = 0, point_count = 0;  // in touches::points, from a's side
    vec3 velocity_a{0}, velocity_b{0};
    bool reused = false;  // a frozen pair taken over from the last step
};

/// The pairs touching after a step, in key order, with their contact points.
struct touches {
    std::vector<touch> pairs;
    std::vector<contact_point> points;
};

struct state {
    explicit state(world& w);
    ~state();

    world& w;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;

    btDefaultCollisionConfiguration query_config;
    btCollisionDispatcher query_dispatcher;
    btNullPairCache query_pairs;
    btDbvtBroadphase query_broadphase;
    btCollisionWorld queries;

    std::map<std::uint64_t, std::unique_ptr<collider_rec>> colliders;  // by creation index
    std::map<std::uint64_t, std::unique_ptr<body_rec>> bodies;
    // The same records in creation order, for the walks of every step; made again from the maps
    // after a record is added or dropped.
    std::vector<collider_rec*> collider_list;
    std::vector<body_rec*> body_list;
    bool lists_stale = true;
    std::unordered_map<const object*, body_rec*> body_on;  // the body of an object
    std::unordered_map<pair_key, pair_state, pair_hash> pairs;  // touching, as last raised
    std::vector<handle<collider>> fresh;                   // added, not yet built
    std::uint64_t bodies_revision = 1;                     // moves whenever a body is added or dropped

    vec3 gravity{0, -9.81f, 0};
    long steps = 0;
    std::set<std::string> warned;
    box_faces boxes;   // the face lists of the boxes made so far
    touches touching;  // the last step's, which the next gather takes the frozen pairs from
    touches spare;     // storage for the next step's
    std::vector<touch> merged;  // scratch for the gather
    // Moves whenever anything is added to or taken out of the simulation world, or regrouped.
    std::uint64_t structure = 1;
    std::uint64_t gathered_structure = 0;  // `structure` at the last gather
    // Listed by each step's collider sync, in creation order, for the rest of that step.
    std::vector<collider_rec*> step_triggers;   // triggers in the query world
    std::vector<collider_rec*> step_on_bodies;  // colliders that belong to a body
    // Colliders of bodies that moved, whose query copies are placed only when a query or a
    // trigger test needs them (at their body's pose as it stands, which is its pose after the
    // last step: queries never run between the body sync and the write-back).
    std::vector<collider_rec*> stale_queries;

    /// Logs `line` the first time it comes up.
    void warn_once(const std::string& line);

    // physics_world.cpp
    void drop_collider(collider_rec& r);
    void drop_body(body_rec& b);
    void remove_from_dynamics(collider_rec& r);
    void remove_from_dynamics(body_rec& b);
    /// Wakes the dynamic bodies whose boxes meet `o`'s in the simulation (a sleeping body does
    /// not notice that what it rests on moved or went away).
    void wake_around(const btCollisionObject& o);
    // physics_sync.cpp
    void refresh_lists();
    void build_shape(collider_rec& r, vec3 scale, bool need_convex);
    pose collider_pose(const collider_rec& r) const;
    void place_query(collider_rec& r, const pose& p);
    /// Places the query copies of the colliders whose bodies moved.
    void place_stale_queries();
    /// Builds the colliders added since the last query or step, from their fields as they are now.
    void build_fresh();
    void sync_colliders();
    void sync_bodies();
    void write_back();
    body_rec* owner_of(const collider& c) const;
    // physics_contacts.cpp
    /// The pairs touching now, in key order.
    void gather_touches(touches& now);
    void raise_events(const touches& now);
    void raise_exits_for(std::uint64_t serial);
};

struct access {
    static collider_rec*& rec(collider& c) { return c.rec_; }
    static physics_world*& registered(collider& c) { return c.registered_; }
    static collider::shape_key key(const collider& c) { return c.key(); }
    static void build(const collider& c, shape_holder& out, vec3 scale, bool need_convex) {
        c.build(out, scale, need_convex);
    }
    static body_rec*& rec(rigid_body& b) { return b.rec_; }
    static physics_world*& registered(rigid_body& b) { return b.registered_; }
    static vec3& velocity(rigid_body& b) { return b.velocity_; }
    static vec3& angular_velocity(rigid_body& b) { return b.angular_velocity_; }
    static vec3& pending_force(rigid_body& b) { return b.pending_force_; }
    static vec3& pending_dv(rigid_body& b) { return b.pending_dv_; }
    static bool& has_move_position(rigid_body& b) { return b.has_move_position_; }
    static bool& has_move_rotation(rigid_body& b) { return b.has_move_rotation_; }
    static vec3 move_position(const rigid_body& b) { return b.move_position_; }
    static quat move_rotation(const rigid_body& b) { return b.move_rotation_; }
    static state& of(physics_world& p) { return *p.s_; }
};

}  // namespace engine::physics_detail
