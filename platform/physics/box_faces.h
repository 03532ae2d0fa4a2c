#pragma once
// Boxes' face lists (Bullet's polyhedral features, which let boxes touch face to face), kept by
// the box's dimensions and margin. Working them out is most of the cost of making a box shape,
// and a scene's boxes come in a few sizes: the physics world keeps them for every box it makes.
// Included only by this facility's own sources.

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <array>
#include <map>
#include <memory>

namespace engine::physics_detail {

class box_faces {
public:
    /// Gives `box` the features `initializePolyhedralFeatures` works out for it, worked out once
    /// per dimensions and margin. Past `limit` sizes the kept ones are dropped and kept afresh.
    void give(btBoxShape& box);
    std::size_t size() const { return known_.size(); }

    static constexpr std::size_t limit = 512;

private:
    std::map<std::array<btScalar, 4>, std::unique_ptr<btConvexPolyhedron>> known_;
};

}  // namespace engine::physics_detail
