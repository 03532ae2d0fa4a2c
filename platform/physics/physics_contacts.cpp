// Contacts after each step: trigger overlaps tested on the query shapes, collisions read from
// the solver's manifolds, then the enter/stay/exit events per collider pair.

#include <algorithm>
#include <array>
#include <cassert>

#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/shape_overlap.h"

namespace engine {
using namespace physics_detail;

object& collision::other_object() const { return other->object(); }

namespace physics_detail {

namespace {

// A manifold point this close counts as touching (Bullet keeps points a little apart too).
constexpr btScalar kTouchSlop = 0.005;

struct candidates : btBroadphaseAabbCallback {
    std::vector<collider_rec*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj && obj->getUserIndex() == tag_collider)
            found.push_back(static_cast<collider_rec*>(obj->getUserPointer()));
        return true;
    }
};


bool same_body(const collider_rec& a, const collider_rec& b) {
    if (a.owner || b.owner) return a.owner == b.owner;
    return &a.comp->object() == &b.comp->object();
}

pair_key key_of(const collider_rec& a, const collider_rec& b) {
    return a.serial < b.serial ? pair_key{a.serial, b.serial} : pair_key{b.serial, a.serial};
}

/// The collider of a simulation object that a manifold point belongs to.
collider_rec* collider_at(const btCollisionObject* obj, int index, const btVector3& where) {
    if (obj->getUserIndex() == tag_collider) return static_cast<collider_rec*>(obj->getUserPointer());
    if (obj->getUserIndex() != tag_body) return nullptr;
    auto& children = static_cast<body_rec*>(obj->getUserPointer())->children;
    if (children.empty()) return nullptr;
    if (children.size() == 1) return children[0];
    if (index >= 0 && index < static_cast<int>(children.size()) && !children[index]->shape.concave)
        return children[index];
    // A triangle surface inside a compound overwrites the child index with its triangle's:
    // take the child whose box is nearest the point.
    collider_rec* best = children[0];
    btScalar best_d = BT_LARGE_FLOAT;
    for (collider_rec* c : children) {
        btVector3 lo, hi;
        c->shape.shape->getAabb(c->owner->body->getWorldTransform() * c->local, lo, hi);
        btVector3 d = where;
        d.setMax(lo);
        d.setMin(hi);
        btScalar dist = (d - where).length2();
        if (dist < best_d) best = c, best_d = dist;
    }
    return best;
}

/// A simulation object whose contacts have stood still since the step before last: a static
/// collider, or a body of one collider that has ended three steps in a row asleep. Bullet leaves
/// the manifolds between two such objects as they were (it only refreshes a sleeping body's
/// against a static one at the same pose), so their touches are the last step's. A moved static
/// collider wakes the bodies around it first.
bool frozen(const btCollisionObject* o) { return o->getUserIndex2() == tag_frozen; }
bool frozen(const collider_rec& r) { return !r.owner || (r.owner->asleep_steps >= 3 && r.owner->children.size() == 1); }

vec3 velocity_of(const collider_rec& r) { return r.owner ? r.owner->step_velocity : vec3{0}; }

enum phase_t { enter, stay, exit };

/// The contact listeners on `o`, looked up again only once its components changed.
void find_listeners(listener_cache& cache, const object& o) {
    cache.found.clear();
    for (auto& c : o.components())
        if (auto* l = dynamic_cast<contact_listener*>(c.get())) cache.found.push_back({c.get(), l});
    cache.revision = o.component_revision();
}

inline const std::vector<listener_cache::entry>& listeners_on(listener_cache& cache, const object& o) {
    if (cache.revision != o.component_revision()) find_listeners(cache, o);
    return cache.found;
}

/// Raises one phase of a pair to one side. `pair` may be the live entry in state::pairs: it is
/// copied before the first callback, which may change the map. `t` (with `points`) gives the
/// contact for enter and stay; nullptr for exit.
bool deliver(state& s, phase_t phase, const pair_key& key, const pair_state& pair, const touch* t,
             const std::vector<contact_point>* points, bool side_a) {
    collider* self = (side_a ? pair.a : pair.b).get();
    if (!self) return false;
    rigid_body* self_body = (side_a ? pair.body_a : pair.body_b).get();

    // The listeners as they are now, each held by a handle: a callback may destroy the next.
    struct heard_one {
        handle<component> alive;
        contact_listener* l = nullptr;
    };
    std::array<heard_one, 4> first;
    std::vector<heard_one> more;
    std::size_t count = 0;
    auto gather = [&](listener_cache* cache, object& o) {
        listener_cache scratch;
        for (const listener_cache::entry& e : listeners_on(cache ? *cache : scratch, o)) {
            if (count < first.size())
                first[count] = {handle<component>(e.c), e.l};
            else
                more.push_back({handle<component>(e.c), e.l});
            ++count;
        }
    };
    collider_rec* self_rec = access::rec(*self);
    gather(self_rec ? &self_rec->listeners : nullptr, self->object());
    if (self_body && &self_body->object() != &self->object()) {
        body_rec* b = access::rec(*self_body);
        gather(b ? &b->listeners : nullptr, self_body->object());
    }
    if (count == 0) return false;
    // `pair` may go with the first callback: keep what the later ones need.
    const contact_kind kind = pair.kind;
    const handle<collider> self_alive = side_a ? pair.a : pair.b;
    const handle<collider> other_alive = side_a ? pair.b : pair.a;
    collider* other = other_alive.get();
    if (!other) return false;

    collision info;
    if (kind == contact_kind::collision) {
        info.self = self;
        info.other = other;
        info.other_body = (side_a ? pair.body_b : pair.body_a).get();
        if (phase != exit && t) {
            info.relative_velocity = side_a ? t->velocity_a - t->velocity_b : t->velocity_b - t->velocity_a;
            info.contacts.assign(points->begin() + t->first_point,
                                 points->begin() + t->first_point + t->point_count);
            if (!side_a)
                for (auto& p : info.contacts) p.normal = -p.normal;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const heard_one& h = i < first.size() ? first[i] : more[i - first.size()];
        component* c = h.alive.get();
        if (!c || !c->is_active_and_enabled()) continue;
        // A callback may have ended the pair (exit raised) or switched a side off.
        if (phase != exit && !s.pairs.count(key)) return true;
        self = self_alive.get();
        other = other_alive.get();
        if (!self || !other) return true;
        contact_listener* l = h.l;
        if (kind == contact_kind::trigger) {
            if (phase == enter)
                l->on_trigger_enter(*other);
            else if (phase == stay)
                l->on_trigger_stay(*other);
            else
                l->on_trigger_exit(*other);
        } else {
            if (phase == enter)
                l->on_collision_enter(info);
            else if (phase == stay)
                l->on_collision_stay(info);
            else
                l->on_collision_exit(info);
        }
    }
    return true;
}

/// An ended pair, kept by value: it has left state::pairs.
struct ended {
    pair_key key;
    pair_state pair;
};

/// Returns whether a listener may have been called.
bool raise_exit(state& s, const ended& e) {
    bool called = e.pair.heard_a && deliver(s, exit, e.key, e.pair, nullptr, nullptr, true);
    called |= e.pair.heard_b && deliver(s, exit, e.key, e.pair, nullptr, nullptr, false);
    return called;
}

/// Whether a side of the pair has a contact listener now (its collider's object or its body's).
bool heard_by(const pair_state& pair, bool side_a) {
    collider* self = (side_a ? pair.a : pair.b).get();
    if (!self) return false;
    collider_rec* r = access::rec(*self);
    if (!r || !listeners_on(r->listeners, self->object()).empty()) return true;
    rigid_body* body = (side_a ? pair.body_a : pair.body_b).get();
    if (!body || &body->object() == &self->object()) return false;
    body_rec* b = access::rec(*body);
    return !b || !listeners_on(b->listeners, body->object()).empty();
}

/// Whether the collider's object, or its body's, has a contact listener now. Only while no
/// callback has run since the touches were gathered (the record is then alive).
bool heard(collider_rec& r) {
    if (!listeners_on(r.listeners, r.comp->object()).empty()) return true;
    body_rec* b = r.owner;
    return b && b->obj != &r.comp->object() && !listeners_on(b->listeners, *b->obj).empty();
}

/// Returns whether a listener may have been called.
bool raise_touch(state& s, phase_t phase, const touch& t, const std::vector<contact_point>& points) {
    // Most pairs have no listener on either side: then no callback can run in between, and
    // the pair needs only its bookkeeping.
    if (auto it = s.pairs.find(t.key); it != s.pairs.end() && !heard_by(it->second, true) &&
                                       !heard_by(it->second, false)) {
        if (phase == enter) it->second.heard_a = it->second.heard_b = true;
        return false;
    }
    bool called = false;
    for (bool side_a : {true, false}) {
        auto it = s.pairs.find(t.key);
        if (it == s.pairs.end()) return called;
        if (phase == enter) (side_a ? it->second.heard_a : it->second.heard_b) = true;
        called |= deliver(s, phase, t.key, it->second, &t, &points, side_a);
    }
    return called;
}

void sort_ended(std::vector<ended>& list) {
    std::sort(list.begin(), list.end(), [](const ended& x, const ended& y) { return x.key < y.key; });
}

/// Touching points of one collider pair in a row of one manifold, on their way into a touch.
struct run {
    pair_key key;
    std::uint32_t order;  // runs of one pair keep the order they came in
    collider_rec* x;
    collider_rec* y;
    std::uint32_t first, count;  // in the gathered points, from Bullet's body 0 (x) side
};

}  // namespace

void state::gather_touches(touches& now) {
    now.pairs.clear();
    now.points.clear();
    auto add = [&](contact_kind kind, collider_rec& x, collider_rec& y) -> touch& {
        touch& t = now.pairs.emplace_back();
        t.key = key_of(x, y);
        t.reused = false;
        t.kind = kind;
        t.a = x.serial < y.serial ? &x : &y;
        t.b = x.serial < y.serial ? &y : &x;
        t.velocity_a = velocity_of(*t.a);
        t.velocity_b = velocity_of(*t.b);
        return t;
    };

    // Triggers: every trigger against whatever its box meets, on the shapes as they stand. Each
    // pair comes up once: a pair of triggers is tested from the newer one's side only.
    if (!step_triggers.empty()) place_stale_queries();
    for (collider_rec* each : step_triggers) {
        collider_rec& t = *each;
        if (!t.trigger || !t.in_query) continue;
        btVector3 lo, hi;
        box_of(t.query, lo, hi);
        candidates found;
        query_broadphase.aabbTest(lo, hi, found);
        for (collider_rec* c : found.found) {
            if (c == &t || !c->in_query) continue;
            if (c->trigger && c->serial < t.serial) continue;  // tested from c's side
            if (same_body(t, *c)) continue;
            if (!t.owner && !t.moved && !c->owner && !c->moved) continue;
            if (shapes_touch(queries, t.query, c->query, lo, hi)) add(contact_kind::trigger, t, *c);
        }
    }

    // Collisions: the solver's touching points, split by collider. One pair may have points in
    // more than one manifold; they are kept in the order they come.
    std::vector<run> runs;
    std::vector<contact_point> raw;
    // With nothing added, dropped or regrouped since the last gather, the pairs between frozen
    // objects are taken from it as they were.
    const bool reuse = structure == gathered_structure;
    gathered_structure = structure;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (reuse && frozen(m->getBody0()) && frozen(m->getBody1())) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kTouchSlop) continue;
            collider_rec* x = collider_at(m->getBody0(), pt.m_index0, pt.getPositionWorldOnA());
            collider_rec* y = collider_at(m->getBody1(), pt.m_index1, pt.getPositionWorldOnB());
            if (!x || !y || x == y || x->trigger || y->trigger || same_body(*x, *y)) continue;
            bool x_dynamic = x->owner && !x->owner->applied.kinematic;
            bool y_dynamic = y->owner && !y->owner->applied.kinematic;
            if (!x_dynamic && !y_dynamic) continue;
            // Bullet's normal points from body 1 to body 0.
            vec3 mid = to_vec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            if (runs.empty() || runs.back().x != x || runs.back().y != y || j == 0 ||
                runs.back().first + runs.back().count != raw.size())
                runs.push_back({key_of(*x, *y), static_cast<std::uint32_t>(runs.size()), x, y,
                                static_cast<std::uint32_t>(raw.size()), 0});
            raw.push_back({mid, to_vec3(pt.m_normalWorldOnB), static_cast<float>(pt.getDistance())});
            ++runs.back().count;
        }
    }
    std::sort(runs.begin(), runs.end(),
              [](const run& p, const run& q) { return p.key != q.key ? p.key < q.key : p.order < q.order; });
    for (std::size_t i = 0; i < runs.size();) {
        touch& t = add(contact_kind::collision, *runs[i].x, *runs[i].y);
        t.first_point = static_cast<std::uint32_t>(now.points.size());
        for (; i < runs.size() && runs[i].key == t.key; ++i) {
            const bool flip = t.a != runs[i].x;
            for (std::uint32_t k = 0; k < runs[i].count; ++k) {
                contact_point p = raw[runs[i].first + k];
                if (flip) p.normal = -p.normal;
                now.points.push_back(p);
            }
        }
        t.point_count = static_cast<std::uint32_t>(now.points.size()) - t.first_point;
    }
    std::sort(now.pairs.begin(), now.pairs.end(), [](const touch& x, const touch& y) { return x.key < y.key; });
    if (!reuse) return;

    // The frozen pairs of the last step, merged in by key, their points after this step's.
    const touches& last = touching;
    merged.clear();
    std::size_t next = 0;
    for (const touch& was : last.pairs) {
        if (was.kind != contact_kind::collision || !frozen(*was.a) || !frozen(*was.b)) continue;
        while (next < now.pairs.size() && now.pairs[next].key < was.key) merged.push_back(now.pairs[next++]);
        touch& t = merged.emplace_back(was);
        t.reused = true;
        t.first_point = static_cast<std::uint32_t>(now.points.size());
        now.points.insert(now.points.end(), last.points.begin() + was.first_point,
                          last.points.begin() + was.first_point + was.point_count);
        t.velocity_a = velocity_of(*t.a);
        t.velocity_b = velocity_of(*t.b);
    }
    if (merged.empty()) return;
    merged.insert(merged.end(), now.pairs.begin() + static_cast<std::ptrdiff_t>(next), now.pairs.end());
    std::swap(now.pairs, merged);
}

void state::raise_events(const touches& now) {
    // Every pair in `pairs` was touching at the last step, so the ended ones are among the last
    // step's touches: both lists are in key order.
    const touches& last = touching;
    std::vector<ended> exits;
    std::size_t at = 0;
    for (const touch& was : last.pairs) {
        while (at < now.pairs.size() && now.pairs[at].key < was.key) ++at;
        if (at < now.pairs.size() && now.pairs[at].key == was.key && now.pairs[at].kind == was.kind) continue;
        if (auto it = pairs.find(was.key); it != pairs.end() && it->second.kind == was.kind) {
            exits.push_back({it->first, it->second});
            pairs.erase(it);
        }
    }
#ifndef NDEBUG
    for (auto& [key, p] : pairs) {
        auto it = std::lower_bound(now.pairs.begin(), now.pairs.end(), key,
                                   [](const touch& t, const pair_key& k) { return t.key < k; });
        assert(it != now.pairs.end() && it->key == key && it->kind == p.kind && "a pair outside the last touches");
    }
#endif

    // Until the first callback runs nothing can change: a pair with no listener on either side
    // needs only its bookkeeping, and the last step's frozen pairs (see gather_touches) are
    // stays whose entries stand as they were. Once a callback has run, every later one is
    // raised with care, as a callback may have added a listener or ended a pair.
    struct queued {
        const touch* t;
        pair_state* p;  // valid only while no callback has run
        bool quiet;     // no listener on either side when the step's events began
    };
    std::vector<queued> enters, stays;
    stays.reserve(now.pairs.size());
    for (const touch& t : now.pairs) {
        const bool quiet = !heard(*t.a) && !heard(*t.b);
        if (t.reused) {
            stays.push_back({&t, nullptr, quiet});
            continue;
        }
        auto [it, fresh] = pairs.try_emplace(t.key);
        pair_state& p = it->second;
        if (fresh) {
            p.kind = t.kind;
            p.a = t.a->alive;
            p.b = t.b->alive;
        }
        rigid_body* body_a = t.a->owner ? t.a->owner->comp : nullptr;
        rigid_body* body_b = t.b->owner ? t.b->owner->comp : nullptr;
        if (fresh || p.body_a.get() != body_a) p.body_a = handle<rigid_body>(body_a);
        if (fresh || p.body_b.get() != body_b) p.body_b = handle<rigid_body>(body_b);
        (fresh ? enters : stays).push_back({&t, &p, quiet});
    }
    bool called = false;
    for (const ended& e : exits) called |= raise_exit(*this, e);
    for (const queued& q : enters) {
        if (q.quiet && !called)
            q.p->heard_a = q.p->heard_b = true;
        else
            called |= raise_touch(*this, enter, *q.t, now.points);
    }
    for (const queued& q : stays)
        if (!q.quiet || called) called |= raise_touch(*this, stay, *q.t, now.points);
}

void state::raise_exits_for(std::uint64_t serial) {
    std::vector<ended> exits;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.first == serial || it->first.second == serial) {
            exits.push_back({it->first, it->second});
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    sort_ended(exits);
    for (const ended& e : exits) raise_exit(*this, e);
}

}  // namespace physics_detail
}  // namespace engine
