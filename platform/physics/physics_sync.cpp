// Each physics step: take up the components' fields and the transforms, step Bullet once,
// write the bodies back to their transforms.

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace engine {
using namespace physics_detail;

namespace physics_detail {

namespace {

constexpr float kStep = time_state::fixed_step;

/// Bullet damping d scales velocity by (1 - d)^dt; we want max(0, 1 - drag * dt) per step.
btScalar damping_for(float drag) {
    if (!(drag > 0)) return 0;
    float keep = 1.0f - drag * kStep;
    if (keep <= 0 || !std::isfinite(keep)) return 1;
    return 1 - std::pow(keep, 1.0f / kStep);
}

bool near(const btTransform& a, const btTransform& b) {
    constexpr btScalar kNoise = 1e-5;
    if ((a.getOrigin() - b.getOrigin()).length2() > kNoise * kNoise) return false;
    for (int i = 0; i < 3; ++i)
        if ((a.getBasis()[i] - b.getBasis()[i]).length2() > kNoise * kNoise) return false;
    return true;
}

/// A collider at its body's origin: the body can take its shape as it is.
bool at_origin(const collider_rec& r) { return r.owner && &r.comp->object() == r.owner->obj && r.comp->center == vec3{0}; }

/// The inertia a compound of `shape` works out: that of the box around it.
btVector3 box_inertia(const btCollisionShape& shape, btScalar mass) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const btScalar x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
    return btVector3(y2 + z2, x2 + z2, x2 + y2) * (mass / btScalar(12));
}

void insert_by_serial(std::vector<collider_rec*>& list, collider_rec* r) {
    auto it = list.begin();
    while (it != list.end() && (*it)->serial < r->serial) ++it;
    list.insert(it, r);
}

}  // namespace

void state::build_shape(collider_rec& r, vec3 scale, bool need_convex) {
    shape_holder h;
    h.faces = &boxes;
    access::build(*r.comp, h, scale, need_convex);
    r.shape = std::move(h);
    r.built_key = access::key(*r.comp);
    r.built_scale = scale;
    r.built_convex = need_convex;
}

pose state::collider_pose(const collider_rec& r) const {
    const transform& t = r.comp->object().transform();
    vec3 c = r.comp->center;
    vec3 p = c == vec3{0} ? t.position() : t.transform_point(c);
    return {p, t.rotation()};
}

void state::place_query(collider_rec& r, const pose& p) {
    r.query_pose = p;
    r.query.setWorldTransform(p.bt());
    if (r.in_query) queries.updateSingleAabb(&r.query);
}

void state::place_stale_queries() {
    for (collider_rec* r : stale_queries) {
        r->query_stale = false;
        if (r->owner) place_query(*r, to_pose(r->owner->body->getWorldTransform() * r->local));
    }
    stale_queries.clear();
}

void state::refresh_lists() {
    if (!lists_stale) return;
    collider_list.clear();
    for (auto& [serial, owned] : colliders) collider_list.push_back(owned.get());
    body_list.clear();
    for (auto& [serial, owned] : bodies) body_list.push_back(owned.get());
    lists_stale = false;
}

void state::sync_colliders() {
    build_fresh();
    refresh_lists();
    step_triggers.clear();
    step_on_bodies.clear();
    for (collider_rec* each : collider_list) {
        collider_rec& r = *each;
        collider& c = *r.comp;
        const transform& t = c.object().transform();
        // Nothing up the object's chain written, no body added or dropped and the centre kept
        // since the last sync: the pose, scale and owner are as they were then.
        const std::uint64_t revision = t.world_revision();
        const bool same_place =
            revision == r.seen_revision && r.seen_bodies == bodies_revision && c.center == r.seen_center && r.settled;
        if (same_place && r.grouped && c.is_trigger == r.trigger &&
            (r.trigger || (r.owner && !r.owner->comp->is_kinematic)) == r.built_convex &&
            access::key(c) == r.built_key) {
            // Nothing to take up: as at the last sync.
            if (r.trigger && r.in_query) step_triggers.push_back(&r);
            if (r.owner) step_on_bodies.push_back(&r);
            continue;
        }
        vec3 scale = same_place ? r.built_scale : t.lossy_scale();
        body_rec* owner = same_place ? r.owner : owner_of(c);
        bool trigger = c.is_trigger;
        bool need_convex = trigger || (owner && !owner->comp->is_kinematic);
        bool rebuild = !(access::key(c) == r.built_key) || scale != r.built_scale || need_convex != r.built_convex;
        bool regroup = rebuild || owner != r.owner || trigger != r.trigger || !r.grouped;

        if (regroup) remove_from_dynamics(r);
        if (rebuild) {
            if (r.in_query) queries.removeCollisionObject(&r.query);
            r.in_query = false;
            build_shape(r, scale, need_convex);
        }
        r.owner = owner;
        r.trigger = trigger;

        pose p = same_place ? r.sim_pose : collider_pose(r);
        if (same_place) {
            // As placed at the last sync.
        } else if (owner) {
            const transform& ot = owner->obj->transform();
            btTransform local = pose{ot.position(), ot.rotation()}.bt().inverse() * p.bt();
            if (r.child >= 0 && !owner->shape_dirty && owner->solid && !owner->compound && !at_origin(r)) {
                // Its own shape no longer fits: the body takes a compound at the next sync.
                remove_from_dynamics(*owner);
                owner->body->setCollisionShape(owner->placeholder.get());
                owner->solid = nullptr;
                owner->shape_dirty = true;
            } else if (r.child >= 0 && !owner->shape_dirty && owner->compound && !(local == r.local)) {
                owner->compound->updateChildTransform(r.child, local);
                // Worked out again from the body's new pose, the same offset comes out a
                // rounding error apart at every step: that moves nothing, so it wakes nothing.
                if (!near(local, r.local)) owner->body->activate(true);
            }
            r.local = local;
        } else {
            if (!(p == r.sim_pose)) {
                if (r.settled) r.moved = true;
                if (r.fixed) {
                    wake_around(*r.fixed);
                    r.fixed->setWorldTransform(p.bt());
                    dynamics.updateSingleAabb(r.fixed.get());
                    wake_around(*r.fixed);
                }
            }
            if (!(p == r.query_pose)) place_query(r, p);
        }
        r.sim_pose = p;
        r.seen_revision = revision;
        r.seen_bodies = bodies_revision;
        r.seen_center = c.center;

        if (regroup) r.grouped = true;
        if (regroup && r.shape.shape && !trigger) {
            if (owner) {
                insert_by_serial(owner->children, &r);
                r.child = 0;  // the real index comes with the compound's rebuild
                owner->shape_dirty = true;
            } else {
                r.fixed = std::make_unique<btCollisionObject>();
                r.fixed->setCollisionShape(r.shape.shape.get());
                r.fixed->setWorldTransform(p.bt());
                r.fixed->setUserIndex(tag_collider);
                r.fixed->setUserPointer(&r);
                r.fixed->setUserIndex2(tag_frozen);
                r.fixed->setFriction(0.6);
                // Asleep, as Bullet keeps its static bodies: it skips the box refresh of every
                // static object each step and the contacts between it and sleeping bodies. A
                // move refreshes its box here and wakes the bodies around it.
                r.fixed->forceActivationState(ISLAND_SLEEPING);
                ++structure;
                dynamics.addCollisionObject(r.fixed.get(), btBroadphaseProxy::StaticFilter,
                                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                wake_around(*r.fixed);
            }
        }
        if (rebuild && r.shape.shape) {
            r.query.setCollisionShape(r.shape.shape.get());
            place_query(r, p);
            queries.addCollisionObject(&r.query);
            r.in_query = true;
        }
        r.settled = true;
        if (r.trigger && r.in_query) step_triggers.push_back(&r);
        if (r.owner) step_on_bodies.push_back(&r);
    }
}

void state::sync_bodies() {
    refresh_lists();
    for (body_rec* each : body_list) {
        body_rec& b = *each;
        rigid_body& rb = *b.comp;
        transform& t = b.obj->transform();

        body_config cfg{rb.mass, rb.is_kinematic, rb.freeze_rotation};
        if (!(cfg.mass > 0) || !std::isfinite(cfg.mass)) {
            if (!b.warned_mass)
                logf("rigid_body on '", b.obj->path(), "': mass ", rb.mass, " is not a positive number; using 1");
            b.warned_mass = true;
            cfg.mass = 1;
        }
        bool reshape = b.shape_dirty;
        if (reshape || !b.configured || !(cfg == b.applied)) {
            remove_from_dynamics(b);
            if (reshape) {
                b.compound.reset();
                b.solid = nullptr;
                if (b.children.size() == 1 && at_origin(*b.children[0])) {
                    // One collider at the origin: its own shape is the body's, no compound around it.
                    b.solid = b.children[0]->shape.shape.get();
                    b.children[0]->child = 0;
                } else if (!b.children.empty()) {
                    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
                    for (std::size_t i = 0; i < b.children.size(); ++i) {
                        b.compound->addChildShape(b.children[i]->local, b.children[i]->shape.shape.get());
                        b.children[i]->child = static_cast<int>(i);
                    }
                    b.solid = b.compound.get();
                }
                b.shape_dirty = false;
            }
            btCollisionShape* shape = b.solid ? b.solid : b.placeholder.get();
            b.body->setCollisionShape(shape);
            if (cfg.kinematic) {
                b.body->setMassProps(0, btVector3(0, 0, 0));
            } else {
                btVector3 inertia(0, 0, 0);
                if (b.solid && !b.compound)
                    inertia = box_inertia(*shape, cfg.mass);  // as its compound would have it
                else
                    shape->calculateLocalInertia(cfg.mass, inertia);
                b.body->setMassProps(cfg.mass, inertia);
            }
            // setMassProps(0) marks the body static; a kinematic body is not.
            int flags = b.body->getCollisionFlags() &
                        ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
            if (cfg.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            b.body->setCollisionFlags(flags);
            b.body->updateInertiaTensor();
            b.body->setAngularFactor(cfg.freeze_rotation ? 0 : 1);
            if (cfg.freeze_rotation) b.body->setAngularVelocity(btVector3(0, 0, 0));
            // A dynamic body sleeps once it and everything it touches have been still for a
            // while; a kinematic one follows its transform and never does.
            b.body->forceActivationState(cfg.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            b.body->setDeactivationTime(0);
            b.gravity_applied = false;
            b.applied = cfg;
            b.configured = true;
        }
        if (!b.in_world) {
            int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
            if (!b.solid) {
                group = mask = 0;  // nothing solid: it only moves
            } else if (cfg.kinematic) {
                group = btBroadphaseProxy::StaticFilter;
                mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            }
            ++structure;
            dynamics.addRigidBody(b.body.get(), group, mask);
            b.in_world = true;
        }

        // Unwritten since the body last wrote or read it, the transform still holds that pose.
        const std::uint64_t revision = t.world_revision();
        const pose now = revision == b.seen_revision ? b.last_written : pose{t.position(), t.rotation()};
        b.seen_revision = revision;
        const bool moving = access::has_move_position(rb) || access::has_move_rotation(rb);
        auto target_of = [&] {
            pose target = now;
            if (!cfg.kinematic && now == b.last_written) target = to_pose(b.body->getWorldTransform());
            if (access::has_move_position(rb)) target.position = access::move_position(rb);
            if (access::has_move_rotation(rb)) target.rotation = access::move_rotation(rb);
            access::has_move_position(rb) = access::has_move_rotation(rb) = false;
            return target;
        };

        if (cfg.kinematic) {
            // A move sweeps (Bullet derives the velocity from the last pose); a transform write jumps.
            const pose target = target_of();
            b.body->setWorldTransform(target.bt());
            if (!moving) b.body->setInterpolationWorldTransform(target.bt());
            b.kinematic_target = target;
            b.kinematic_moved = moving;
            access::pending_force(rb) = access::pending_dv(rb) = vec3{0};
            continue;
        }
        // Every write wakes the body; a teleport also wakes whatever rested on it where it was.
        if (moving || !(now == b.last_written)) {
            const pose target = target_of();
            if (!b.body->isActive()) wake_around(*b.body);
            b.body->setWorldTransform(target.bt());
            b.body->setInterpolationWorldTransform(target.bt());
            b.body->activate(true);
        }
        const btVector3 g = rb.use_gravity ? to_bt(gravity) : btVector3(0, 0, 0);
        if (!b.gravity_applied || g != b.applied_gravity) {
            b.body->setGravity(g);
            b.applied_gravity = g;
            b.gravity_applied = true;
            b.body->activate(true);
        }
        if (!b.damping_applied || rb.drag != b.applied_drag || rb.angular_drag != b.applied_angular_drag) {
            b.body->setDamping(damping_for(rb.drag), damping_for(rb.angular_drag));
            b.applied_drag = rb.drag;
            b.applied_angular_drag = rb.angular_drag;
            b.damping_applied = true;
        }
        const vec3 dv = access::pending_dv(rb);
        const vec3 f = access::pending_force(rb);
        if (dv == vec3{0} && f == vec3{0}) {
            b.step_velocity = to_vec3(b.body->getLinearVelocity());
            continue;
        }
        b.body->activate(true);
        btVector3 v = b.body->getLinearVelocity() + to_bt(dv);
        b.body->setLinearVelocity(v);
        if (f != vec3{0}) b.body->applyCentralForce(to_bt(f));
        access::pending_force(rb) = access::pending_dv(rb) = vec3{0};
        b.step_velocity = to_vec3(v);
    }
}

void state::write_back() {
    refresh_lists();
    for (body_rec* each : body_list) {
        body_rec& b = *each;
        transform& t = b.obj->transform();
        b.asleep_steps = b.body->isActive() ? 0 : std::min(b.asleep_steps + 1, 3);
        b.body->setUserIndex2(b.asleep_steps >= 3 && b.children.size() == 1 ? tag_frozen : 0);
        if (b.applied.kinematic) {
            if (b.kinematic_moved)
                t.set_position_and_rotation(b.kinematic_target.position, b.kinematic_target.rotation);
            b.kinematic_moved = false;
            b.step_velocity = to_vec3(b.body->getLinearVelocity());
        } else if (b.body->isActive()) {
            pose p = to_pose(b.body->getWorldTransform());
            t.set_position_and_rotation(p.position, p.rotation);
        } else {
            continue;  // asleep: not moved by the step, its transform already holds the pose
        }
        b.last_written = {t.position(), t.rotation()};
        b.seen_revision = t.world_revision();
    }
    for (collider_rec* each : step_on_bodies) {
        collider_rec& r = *each;
        if (!r.owner || !(r.owner->applied.kinematic || r.owner->body->isActive())) continue;
        if (!r.query_stale) {
            r.query_stale = true;
            stale_queries.push_back(&r);
        }
        // Nothing but these writes has touched the transforms since the sync, and they move
        // bodies, not their colliders within them: the next sync may take the collider as it
        // stands now without working its offset out again.
        if (r.seen_revision && r.seen_bodies == bodies_revision) {
            r.sim_pose = collider_pose(r);
            r.seen_revision = r.comp->object().transform().world_revision();
        }
    }
}

}  // namespace physics_detail

void physics_world::fixed_step(world&) {
    state& s = *s_;
    s.sync_colliders();
    s.sync_bodies();
    s.dynamics.stepSimulation(time_state::fixed_step, 0);
    s.write_back();
    // Keeps the query tree balanced (the pair cache is a null one: no pairs are kept).
    s.query_broadphase.calculateOverlappingPairs(&s.query_dispatcher);
    ++s.steps;
    // Taken out while the events run, so that nothing they set off can write over it.
    touches now = std::move(s.spare);
    s.gather_touches(now);
    s.raise_events(now);
    s.spare = std::move(s.touching);
    s.touching = std::move(now);
}

void physics_world::sync_transforms() {
    s_->build_fresh();
    s_->place_stale_queries();
    for (auto& [serial, owned] : s_->colliders) s_->place_query(*owned, s_->collider_pose(*owned));
}

}  // namespace engine
