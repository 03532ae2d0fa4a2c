#include "platform/physics/box_faces.h"

namespace engine::physics_detail {

void box_faces::give(btBoxShape& box) {
    // What the features are worked out from: the dimensions inside the margin, and the margin.
    const btVector3& inner = box.getImplicitShapeDimensions();
    const std::array<btScalar, 4> key{inner.x(), inner.y(), inner.z(), box.getMargin()};
    if (auto it = known_.find(key); it != known_.end()) {
        box.setPolyhedralFeatures(*it->second);
        return;
    }
    box.initializePolyhedralFeatures();
    if (known_.size() >= limit) known_.clear();
    known_.emplace(key, std::make_unique<btConvexPolyhedron>(*box.getConvexPolyhedron()));
}

}  // namespace engine::physics_detail
