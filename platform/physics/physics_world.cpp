/*
 * Runs physics for one game world on two Bullet worlds: `dynamics` simulates, while `queries`
 * holds a separate collision object per collider for scene queries. add() gives a component a
 * record owned by the state, and the component and Bullet keep raw pointers to it, so removal
 * takes objects out of Bullet before the record is erased. Colliders enter in two stages: add()
 * only lists them as fresh, and build_fresh() later makes the shape and the query object. Changes
 * to what is simulated raise `structure`, and adding or dropping a record sets `lists_stale`.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/physics_internal.h"
#include "platform/physics/primitive_colliders.h"

namespace engine {
using namespace physics_detail;

namespace physics_detail {

namespace {
btDefaultCollisionConstructionInfo pools_of(int size) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = size;
    info.m_defaultMaxCollisionAlgorithmPoolSize = size;
    return info;
}
// Bullet's default pools hold 4,096 contact manifolds and algorithms, about 4 MB written whole
// when the world is made; a level touches a few hundred pairs at once, and a pool that runs
// out takes more from the heap as Bullet does, so nothing changes but the memory.
btDefaultCollisionConstructionInfo world_pools() { return pools_of(1024); }
btDefaultCollisionConstructionInfo small_pools() { return pools_of(64); }
}  // namespace

// The Bullet worlds and dispatchers keep the pointers passed here without owning them, so
// configurations, broadphases and solver must outlive them.
state::state(world& world_ref)
    : w(world_ref),
      config(world_pools()),
      dispatcher(&config),
      dynamics(&dispatcher, &broadphase, &solver, &config),
      query_config(small_pools()),
      query_dispatcher(&query_config),
      query_broadphase(&query_pairs),
      queries(&query_dispatcher, &query_broadphase, &query_config) {
    dynamics.setGravity(to_bt(gravity));
    // Moved static objects are refreshed one by one.
    dynamics.setForceUpdateAllAabbs(false);
    queries.setForceUpdateAllAabbs(false);
}

state::~state() {
    // Take every object out of the Bullet worlds before either side goes.
    for (auto& [serial, r] : colliders) {
        // `query` lives inside the record and `fixed` is owned by it, while Bullet holds bare
        // pointers to both; clearing the maps first would leave those dangling.
        if (r->in_query) queries.removeCollisionObject(&r->query);
        if (r->fixed) dynamics.removeCollisionObject(r->fixed.get());
        r->in_query = false;
        r->fixed.reset();
    }
    for (auto& [serial, b] : bodies)
        if (b->in_world) dynamics.removeRigidBody(b->body.get());
    colliders.clear();
    bodies.clear();
}

// The whole text is the key, so the same problem on an object with another path is still logged
// once.
void state::warn_once(const std::string& line) {
    if (warned.insert(line).second) log(line);
}

void state::build_fresh() {
    if (fresh.empty()) return;
    // Taking the list away first lets a collider registered during the loop land in a new list
    // instead of invalidating this one.
    auto list = std::exchange(fresh, {});
    for (auto& h : list) {
        collider* c = h.get();
        collider_rec* r = c ? access::rec(*c) : nullptr;
        // A collider removed and added again before the build is listed twice: the first entry
        // builds it and clears `fresh`, the second stops here. One that was removed and not added
        // again has no record.
        if (!r || !r->fresh) continue;
        r->fresh = false;
        int layer = c->object().layer();
        if (layer < 0 || layer > 31)
            warn_once("collider on '" + c->object().path() + "': layer " + std::to_string(layer) +
                      " is outside 0..31; queries take it as layer 0");
        r->trigger = c->is_trigger;
        body_rec* owner = owner_of(*c);
        // The flag is false for a non-trigger collider with no body or a kinematic one, the same
        // value prepare_shapes() passes.
        build_shape(*r, c->object().transform().lossy_scale(), r->trigger || (owner && !owner->comp->is_kinematic));
        r->sim_pose = collider_pose(*r);
        if (r->shape.shape) {
            // Shape and pose come before the insertion, because Bullet computes the object's
            // bounding box from them when it is added. Without a shape the collider stays
            // registered but `in_query` stays false.
            r->query.setCollisionShape(r->shape.shape.get());
            place_query(*r, r->sim_pose);
            queries.addCollisionObject(&r->query);
            r->in_query = true;
        }
    }
}

namespace {
struct waker : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The broadphase also returns colliders without a body and kinematic bodies; only dynamic
        // bodies can be resting asleep here.
        if (obj && obj != self && obj->getUserIndex() == tag_body && !obj->isStaticOrKinematicObject())
            obj->activate(true);
        return true;
    }
};
}  // namespace

// Wakes dynamic bodies whose bounding boxes meet that of `o`, itself excepted. Needs the shape and
// pose of `o`, so call it before either is released. For a box whose top is at y = 1 the search
// reaches 1.05, which finds a body resting at 1.02.
void state::wake_around(const btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    // Resting contacts may hold a little apart, within Bullet's contact distance.
    const btVector3 slack(0.05, 0.05, 0.05);
    waker w;
    w.self = &o;
    dynamics.getBroadphase()->aabbTest(lo - slack, hi + slack, w);
}

// Undoes whichever form the collider has in the simulation: a static object of its own, or a child
// of its body's shape. The query object and `owner` are left alone; callers that change the owner
// clear it themselves.
void state::remove_from_dynamics(collider_rec& r) {
    ++structure;
    if (r.fixed) {
        wake_around(*r.fixed);
        dynamics.removeCollisionObject(r.fixed.get());
        r.fixed.reset();
    }
    if (r.child >= 0 && r.owner) {
        body_rec& b = *r.owner;
        std::erase(b.children, &r);
        // The body's shape still points at this collider's: take the body out of the
        // simulation until the next sync rebuilds it.
        remove_from_dynamics(b);
        // The body must point at the placeholder before the compound is freed, or it would keep a
        // dangling shape pointer.
        b.body->setCollisionShape(b.placeholder.get());
        b.compound.reset();
        b.solid = nullptr;
        b.shape_dirty = true;
    }
    r.child = -1;
    r.grouped = false;
}

// Safe to repeat: a body already out only raises `structure`. The btRigidBody itself survives with
// its pose and velocities, which drop_body() reads afterwards.
void state::remove_from_dynamics(body_rec& b) {
    ++structure;
    if (b.in_world) {
        wake_around(*b.body);
        dynamics.removeRigidBody(b.body.get());
    }
    b.in_world = false;
}

void state::drop_collider(collider_rec& r) {
    ++structure;
    // `stale_queries` holds plain record pointers, so the entry has to go before the record does.
    if (r.query_stale) std::erase(stale_queries, &r);
    remove_from_dynamics(r);
    if (r.in_query) queries.removeCollisionObject(&r.query);
    r.in_query = false;
    access::rec(*r.comp) = nullptr;
    access::registered(*r.comp) = nullptr;
    // Destroys `r`; nothing may touch it after this.
    colliders.erase(r.serial);
    lists_stale = true;
}

void state::drop_body(body_rec& b) {
    place_stale_queries();  // while the colliders still know their body
    for (auto& [serial, r] : colliders)
        if (r->owner == &b) {
            remove_from_dynamics(*r);
            r->owner = nullptr;
        }
    remove_from_dynamics(b);
    rigid_body& comp = *b.comp;
    // Hands the simulated velocities back to the component. add() reads them from there, so a body
    // switched off at 3 m/s and on again starts at 3 m/s.
    access::velocity(comp) = to_vec3(b.body->getLinearVelocity());
    access::angular_velocity(comp) = to_vec3(b.body->getAngularVelocity());
    auto it = body_on.find(b.obj);
    if (it != body_on.end() && it->second == &b) body_on.erase(it);
    access::rec(comp) = nullptr;
    access::registered(comp) = nullptr;
    bodies.erase(b.serial);
    lists_stale = true;
    ++bodies_revision;
    ++structure;
}

// The nearest body wins, starting at the collider's own object: with bodies on both a parent and
// its child, a collider on the child belongs to the child's. nullptr means the collider is static.
body_rec* state::owner_of(const collider& c) const {
    for (const object* o = &c.object(); o; o = o->parent()) {
        auto it = body_on.find(o);
        if (it != body_on.end()) return it->second;
    }
    return nullptr;
}

}  // namespace physics_detail

// ---------------------------------------------------------------- the service

physics_world::physics_world(world& w) : s_(std::make_unique<state>(w)) {}

// Defined here because unique_ptr needs the complete `state` to delete it, and the header only
// declares that type.
physics_world::~physics_world() = default;

physics_world& physics_world::of(world& w) {
    if (auto* p = w.service<physics_world>()) return *p;
    auto& p = w.emplace_service<physics_world>(w);
    w.add_system(p);
    return p;
}

physics_world* physics_world::find(const world& w) { return w.service<physics_world>(); }

vec3 physics_world::gravity() const { return s_->gravity; }

void physics_world::prepare_shapes(const world& coming) {
    coming.visit(true, [&](const object& o) {
        for (const box_collider* box : o.get_components<box_collider>()) {
            // The shape is thrown away after each box; what lasts is the entry the build leaves in
            // `boxes`, reached through `faces`.
            physics_detail::shape_holder made;
            made.faces = &s_->boxes;
            physics_detail::access::build(*box, made, o.transform().lossy_scale(), false);
        }
        return false;
    });
}

std::size_t physics_world::kept_box_sizes() const { return s_->boxes.size(); }

void physics_world::set_gravity(vec3 g) {
    if (!finite(g)) {
        log("physics_world: gravity is not a number; keeping the old one");
        return;
    }
    s_->gravity = g;
    // Bodies carry BT_DISABLE_WORLD_GRAVITY, so this call does not change their own gravity.
    s_->dynamics.setGravity(to_bt(g));
}

std::size_t physics_world::body_count() const { return s_->bodies.size(); }
std::size_t physics_world::collider_count() const { return s_->colliders.size(); }
long physics_world::step_count() const { return s_->steps; }

void physics_world::add(collider& c) {
    state& s = *s_;
    if (access::rec(c)) return;
    auto owned = std::make_unique<collider_rec>();
    collider_rec& r = *owned;
    r.comp = &c;
    r.alive = handle<collider>(c);
    r.serial = c.creation_index();
    r.query.setUserIndex(tag_collider);
    r.query.setUserPointer(&r);
    // Moving the unique_ptr leaves the record where it is, so `r` and the user pointer set above
    // stay valid.
    s.colliders[r.serial] = std::move(owned);
    s.lists_stale = true;
    access::rec(c) = &r;
    access::registered(c) = this;

    // Built at the first query or step, so that fields set right after add_component count.
    s.fresh.emplace_back(c);
}

void physics_world::remove(collider& c) {
    collider_rec* r = access::rec(c);
    if (!r) return;
    // Copied first, since drop_collider() destroys the record and the exits are raised by serial
    // only after the collider is gone.
    std::uint64_t serial = r->serial;
    s_->drop_collider(*r);
    s_->raise_exits_for(serial);
}

void physics_world::forget(collider& c) {
    collider_rec* r = access::rec(c);
    if (!r) return;
    std::uint64_t serial = r->serial;
    s_->drop_collider(*r);
    // Dropping the pairs by serial, on either side, means no exit can be raised for them later.
    std::erase_if(s_->pairs, [serial](auto& p) { return p.first.first == serial || p.first.second == serial; });
}

void physics_world::add(rigid_body& b) {
    state& s = *s_;
    if (access::rec(b)) return;
    object& o = b.object();
    if (s.body_on.count(&o)) {
        s.warn_once("rigid_body: '" + o.path() + "' already has a rigid body; the second one is ignored");
        return;
    }
    auto owned = std::make_unique<body_rec>();
    body_rec& r = *owned;
    r.comp = &b;
    r.alive = handle<rigid_body>(b);
    r.serial = b.creation_index();
    r.obj = &o;
    r.placeholder = std::make_unique<btSphereShape>(btScalar(0.5));
    // Mass 0 and a placeholder sphere are enough to construct the body; it is not put into the
    // dynamics world here.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.placeholder.get());
    r.body = std::make_unique<btRigidBody>(info);
    r.body->setUserIndex(tag_body);
    r.body->setUserPointer(&r);
    r.body->setFlags(r.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.body->setFriction(0.6);
    r.body->setRollingFriction(0);
    const transform& t = o.transform();
    r.last_written = {t.position(), t.rotation()};
    r.body->setWorldTransform(r.last_written.bt());
    // Bullet keeps this pose separately, and it would otherwise stay at the identity given at
    // construction.
    r.body->setInterpolationWorldTransform(r.last_written.bt());
    r.body->setLinearVelocity(to_bt(access::velocity(b)));
    r.body->setAngularVelocity(to_bt(access::angular_velocity(b)));
    s.bodies[r.serial] = std::move(owned);
    s.lists_stale = true;
    s.body_on[&o] = &r;
    ++s.structure;
    access::rec(b) = &r;
    access::registered(b) = this;
    ++s.bodies_revision;
    // Colliders below it are taken from their old owner (or the static set) at the next sync.
    s.place_stale_queries();
    for (auto& [serial, c] : s.colliders)
        if (c->owner != &r && s.owner_of(*c->comp) == &r) {
            s.remove_from_dynamics(*c);
            c->owner = nullptr;
        }
}

void physics_world::remove(rigid_body& b) {
    if (body_rec* r = access::rec(b)) s_->drop_body(*r);
}

// Dropping a body raises no contact events, so teardown needs no separate path as it does for
// colliders.
void physics_world::forget(rigid_body& b) { remove(b); }

void physics_world::scene_unloaded(world&) {
    // The scene's colliders and bodies left with their objects (each raised its exits then);
    // drop any contact that still names something gone.
    std::erase_if(s_->pairs, [](auto& p) { return !p.second.a || !p.second.b; });
}

}  // namespace engine
