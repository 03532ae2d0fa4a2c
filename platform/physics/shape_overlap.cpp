#include "platform/physics/shape_overlap.h"

namespace engine::physics_detail {

namespace {

struct overlap_result : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

/// Boxes that miss each other by more than a float's noise: the shapes in them cannot touch.
bool apart(const btVector3& alo, const btVector3& ahi, const btVector3& blo, const btVector3& bhi) {
    constexpr btScalar kSlack = 1e-3;
    for (int i = 0; i < 3; ++i)
        if (alo[i] > bhi[i] + kSlack || blo[i] > ahi[i] + kSlack) return true;
    return false;
}

/// True when `inner` (a world box) lies wholly inside the box shape of `outer`, short of its
/// rounded margin: then the two overlap, whatever convex shape fills `inner`.
bool inside_box(const btCollisionObject& outer, const btVector3& lo, const btVector3& hi) {
    if (outer.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto* box = static_cast<const btBoxShape*>(outer.getCollisionShape());
    const btVector3 core = box->getHalfExtentsWithoutMargin() - btVector3(1e-3, 1e-3, 1e-3);
    const btTransform to_local = outer.getWorldTransform().inverse();
    for (int i = 0; i < 8; ++i) {
        const btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
        const btVector3 p = to_local(corner);
        if (btFabs(p.x()) > core.x() || btFabs(p.y()) > core.y() || btFabs(p.z()) > core.z()) return false;
    }
    return true;
}

btScalar sphere_radius(const btCollisionObject& o) {
    return static_cast<const btSphereShape*>(o.getCollisionShape())->getRadius();
}

/// A sphere against a box, as the contact test measures it: the box's core, rounded by its margin.
bool sphere_meets_box(const btCollisionObject& sphere, const btCollisionObject& box) {
    const auto* shape = static_cast<const btBoxShape*>(box.getCollisionShape());
    const btVector3& core = shape->getHalfExtentsWithoutMargin();
    const btVector3 rel = box.getWorldTransform().invXform(sphere.getWorldTransform().getOrigin());
    btVector3 nearest = rel;
    nearest.setMax(-core);
    nearest.setMin(core);
    const btScalar reach = sphere_radius(sphere) + shape->getMargin();
    return (rel - nearest).length2() <= reach * reach;
}


/// A sphere against a capsule: the capsule's segment, rounded by its radius.
bool sphere_meets_capsule(const btCollisionObject& sphere, const btCollisionObject& capsule) {
    const auto* shape = static_cast<const btCapsuleShape*>(capsule.getCollisionShape());
    const btTransform& t = capsule.getWorldTransform();
    const btVector3 axis = t.getBasis().getColumn(shape->getUpAxis()) * shape->getHalfHeight();
    const btVector3 rel = sphere.getWorldTransform().getOrigin() - t.getOrigin();
    const btScalar length2 = axis.length2();
    const btScalar along = length2 > 0 ? btMax(btScalar(-1), btMin(btScalar(1), rel.dot(axis) / length2)) : 0;
    const btScalar reach = sphere_radius(sphere) + shape->getRadius();
    return (rel - axis * along).length() - reach <= 0;
}

/// Two boxes by their separating axes: 0 when their full boxes stand apart along one of them
/// (then the rounded shapes inside do too), 1 when even their cores (the boxes short of their
/// rounded margins) overlap along every one, -1 in between, for the contact test to decide.
int boxes_touch(const btCollisionObject& a, const btCollisionObject& b) {
    constexpr btScalar kNoise = 1e-3;
    const auto* sa = static_cast<const btBoxShape*>(a.getCollisionShape());
    const auto* sb = static_cast<const btBoxShape*>(b.getCollisionShape());
    const btVector3 full_a = sa->getHalfExtentsWithMargin(), core_a = sa->getHalfExtentsWithoutMargin();
    const btVector3 full_b = sb->getHalfExtentsWithMargin(), core_b = sb->getHalfExtentsWithoutMargin();
    const btMatrix3x3& ra = a.getWorldTransform().getBasis();
    const btMatrix3x3& rb = b.getWorldTransform().getBasis();
    const btVector3 ua[3] = {ra.getColumn(0), ra.getColumn(1), ra.getColumn(2)};
    const btVector3 ub[3] = {rb.getColumn(0), rb.getColumn(1), rb.getColumn(2)};
    const btVector3 d = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    bool cores_meet = true;
    // True when the boxes stand apart along `axis`.
    auto apart_along = [&](const btVector3& axis) {
        const btScalar length2 = axis.length2();
        if (length2 < btScalar(1e-12)) return false;  // parallel edges: the face axes stand for it
        const btVector3 n = axis / btSqrt(length2);
        const btScalar pa[3] = {btFabs(ua[0].dot(n)), btFabs(ua[1].dot(n)), btFabs(ua[2].dot(n))};
        const btScalar pb[3] = {btFabs(ub[0].dot(n)), btFabs(ub[1].dot(n)), btFabs(ub[2].dot(n))};
        auto reach = [](const btVector3& h, const btScalar* p) { return h.x() * p[0] + h.y() * p[1] + h.z() * p[2]; };
        const btScalar gap = btFabs(d.dot(n));
        if (gap - reach(full_a, pa) - reach(full_b, pb) > kNoise) return true;
        if (gap - reach(core_a, pa) - reach(core_b, pb) > -kNoise) cores_meet = false;
        return false;
    };
    for (const btVector3& u : ua)
        if (apart_along(u)) return 0;
    for (const btVector3& u : ub)
        if (apart_along(u)) return 0;
    for (const btVector3& u : ua)
        for (const btVector3& v : ub)
            if (apart_along(u.cross(v))) return 0;
    return cores_meet ? 1 : -1;
}

/// Exact answers for the common primitive pairs; -1 when the contact test has to decide.
int primitive_touch(const btCollisionObject& a, const btCollisionObject& b) {
    const int ta = a.getCollisionShape()->getShapeType(), tb = b.getCollisionShape()->getShapeType();
    if (ta == SPHERE_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar reach = sphere_radius(a) + sphere_radius(b);
        return (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length() - reach <= 0;
    }
    if (ta == SPHERE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) return sphere_meets_box(a, b);
    if (ta == BOX_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE) return sphere_meets_box(b, a);
    if (ta == SPHERE_SHAPE_PROXYTYPE && tb == CAPSULE_SHAPE_PROXYTYPE) return sphere_meets_capsule(a, b);
    if (ta == CAPSULE_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE) return sphere_meets_capsule(b, a);
    if (ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) return boxes_touch(a, b);
    return -1;
}

}  // namespace

void box_of(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
}

/// Whether a trigger pair's shapes touch: their boxes and the primitive pairs settle most, the
/// contact test the rest.
bool shapes_touch(btCollisionWorld& queries, btCollisionObject& a, btCollisionObject& b, const btVector3& alo,
                  const btVector3& ahi) {
    btVector3 blo, bhi;
    box_of(b, blo, bhi);
    if (apart(alo, ahi, blo, bhi)) return false;
    if (int known = primitive_touch(a, b); known >= 0) return known;
    if (b.getCollisionShape()->isConvex() && inside_box(a, blo, bhi)) return true;
    if (a.getCollisionShape()->isConvex() && inside_box(b, alo, ahi)) return true;
    overlap_result hit;
    queries.contactPairTest(&a, &b, hit);
    return hit.touching;
}


}  // namespace engine::physics_detail
