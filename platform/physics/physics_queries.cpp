// Ray casts, sphere overlaps and pointer picks, on the query world.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/physics_internal.h"
#include "platform/physics/pointer_listener.h"

namespace engine {
using namespace physics_detail;

// Answers ray and sphere questions from the query world, where each object's user pointer leads
// back to its collider_rec. Both raycast overloads, raycast_any and pick end up in cast, and
// pointer_down acts on what pick finds; overlap_sphere has its own path. Both paths first build
// newly added colliders and place the copies whose bodies moved, so answers match the bodies'
// present poses.
rigid_body* raycast_hit::rigid_body() const { return collider ? collider->attached_rigid_body() : nullptr; }
// Dereferences collider without a test, so it needs a filled-in hit, such as those raycast
// returns.
object& raycast_hit::object() const { return collider->object(); }

namespace {

bool on_mask(const collider_rec& r, layer_mask mask) { return (mask & layer_bit(r.comp->object().layer())) != 0; }

// Keeps one best hit while Bullet walks the tree; equal distances go to the older collider, so the
// result does not hang on the walk's order.
struct nearest_ray : btCollisionWorld::RayResultCallback {
    layer_mask mask;
    bool triggers;
    bool any;
    collider_rec* best = nullptr;
    btVector3 normal{0, 0, 0};

    nearest_ray(layer_mask m, bool t, bool a) : mask(m), triggers(t), any(a) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // tighter distances on round shapes
    }

    // Replaces Bullet's group and mask test. A collider turned away here neither counts as a hit
    // nor shortens the ray for those behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!obj || obj->getUserIndex() != tag_collider) return false;
        auto* r = static_cast<const collider_rec*>(obj->getUserPointer());
        return (triggers || !r->trigger) && on_mask(*r, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normal_in_world) override {
        auto* r = static_cast<collider_rec*>(hit.m_collisionObject->getUserPointer());
        btScalar f = hit.m_hitFraction;
        // Rays that start inside a convex shape report it at the origin with no normal: skip it.
        if (f <= 0 && hit.m_hitNormalLocal.fuzzyZero()) return m_closestHitFraction;
        // With serial 7 held at fraction 0.4, serial 9 at 0.4 is refused, while serial 3 at 0.4
        // takes its place.
        if (best && (f > m_closestHitFraction || (f == m_closestHitFraction && r->serial > best->serial)))
            return m_closestHitFraction;
        best = r;
        m_collisionObject = hit.m_collisionObject;
        // Zero leaves nothing nearer to look for, which ends the search at the first accepted hit;
        // the true fraction is kept apart in `fraction`.
        m_closestHitFraction = any ? 0 : f;
        fraction = f;
        normal = normal_in_world ? hit.m_hitNormalLocal
                                 : hit.m_collisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btScalar fraction = 1;
};

struct candidates : btBroadphaseAabbCallback {
    std::vector<collider_rec*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj && obj->getUserIndex() == tag_collider)
            found.push_back(static_cast<collider_rec*>(obj->getUserPointer()));
        return true;
    }
};

struct touching : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Distance is negative when the shapes overlap and zero when they just meet; a point with
        // a gap left does not count.
        if (cp.getDistance() <= 0) hit = true;
        return 0;
    }
};

/// Casts for `raycast` and `raycast_any`; false when nothing was hit.
bool cast(state& s, vec3 origin, vec3 direction, float max_distance, layer_mask mask, bool hit_triggers, bool any,
          raycast_hit* out) {
    // Both calls must come before the broadphase bounds are read below, as a collider built or
    // placed here can widen them.
    s.build_fresh();
    s.place_stale_queries();
    vec3 dir = normalized(direction);
    // An infinite max_distance is allowed, since the clipping below cuts it down to `reach`.
    if (!finite(origin) || !finite(direction) || dir == vec3{0} || std::isnan(max_distance) || max_distance < 0) {
        s.warn_once("raycast: origin, direction or distance is not usable (zero or not a number); no hit");
        return false;
    }
    if (s.queries.getNumCollisionObjects() == 0) return false;
    // Clip the segment to the space the colliders occupy, so that an endless ray stays precise.
    btVector3 lo, hi;
    s.query_broadphase.getBroadphaseAabb(lo, hi);
    // With colliders spanning x from -5 to 5, a ray from x = -10 along +x leaves the padded box at
    // x = 6, so reach is 16.
    float reach = bounds::from_min_max(to_vec3(lo) - vec3{1}, to_vec3(hi) + vec3{1}).ray_exit_distance(origin, dir);
    if (reach < 0) return false;
    float length = std::min(max_distance, reach);
    if (!(length > 0)) return false;
    btVector3 from = to_bt(origin), to = to_bt(origin + dir * length);
    nearest_ray cb(mask, hit_triggers, any);
    s.queries.rayTest(from, to, cb);
    if (!cb.best) return false;
    if (out) {
        // The fraction is of the clipped segment, not of max_distance: 0.5 of a length of 16 is a
        // distance of 8.
        out->distance = static_cast<float>(cb.fraction) * length;
        out->point = origin + dir * out->distance;
        out->normal = normalized(to_vec3(cb.normal));
        out->collider = cb.best->comp;
    }
    return true;
}

}  // namespace

std::optional<raycast_hit> physics_world::raycast(vec3 origin, vec3 direction, float max_distance, layer_mask mask,
                                                  bool hit_triggers) {
    raycast_hit hit;
    if (!cast(*s_, origin, direction, max_distance, mask, hit_triggers, false, &hit)) return std::nullopt;
    return hit;
}

std::optional<raycast_hit> physics_world::raycast(const ray& r, float max_distance, layer_mask mask,
                                                  bool hit_triggers) {
    return raycast(r.origin, r.direction, max_distance, mask, hit_triggers);
}

bool physics_world::raycast_any(vec3 origin, vec3 direction, float max_distance, layer_mask mask, bool hit_triggers) {
    return cast(*s_, origin, direction, max_distance, mask, hit_triggers, true, nullptr);
}

// Triggers are returned too: unlike the ray casts, there is no flag to leave them out.
std::vector<collider*> physics_world::overlap_sphere(vec3 center, float radius, layer_mask mask) {
    state& s = *s_;
    // Written as !(radius >= 0) so that a NaN radius is refused as well.
    if (!finite(center) || !(radius >= 0) || !std::isfinite(radius)) {
        s.warn_once("overlap_sphere: centre or radius is not usable (negative or not a number); nothing found");
        return {};
    }
    s.build_fresh();
    s.place_stale_queries();
    // A radius of zero is raised to 1e-4 and so acts as a test of a point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    btVector3 lo, hi;
    sphere.getAabb(probe.getWorldTransform(), lo, hi);
    candidates found;
    // This compares boxes only; a sphere near a collider's corner can pass it without touching, so
    // each candidate gets the exact test below.
    s.query_broadphase.aabbTest(lo, hi, found);
    std::vector<collider_rec*> hits;
    for (collider_rec* r : found.found) {
        if (!r->in_query || !on_mask(*r, mask)) continue;
        touching t;
        s.queries.contactPairTest(&probe, &r->query, t);
        if (t.hit) hits.push_back(r);
    }
    // Creation order, whatever order the tree gave.
    std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    std::vector<collider*> out;
    out.reserve(hits.size());
    for (auto* r : hits) out.push_back(r->comp);
    return out;
}

std::optional<raycast_hit> physics_world::pick(const ray& r, float max_distance) {
    return raycast(r.origin, r.direction, max_distance, default_raycast_layers, true);
}

object* physics_world::pointer_down(const ray& r, float max_distance) {
    auto hit = pick(r, max_distance);
    if (!hit) return nullptr;
    object& o = hit->object();
    // Handles are gathered before any call because a listener may destroy components or change the
    // object's list while it runs.
    std::vector<handle<component>> listeners;
    for (auto& c : o.components())
        if (dynamic_cast<pointer_listener*>(c.get())) listeners.emplace_back(c.get());
    handle<object> alive(o);
    for (auto& h : listeners) {
        component* c = h.get();
        // Asked just before each call, so a listener that an earlier one disabled is passed over.
        if (c && c->is_active_and_enabled()) dynamic_cast<pointer_listener*>(c)->on_pointer_down();
    }
    // Null when the listeners destroyed the object, so null does not always mean that nothing was
    // hit.
    return alive.get();
}

}  // namespace engine
