#pragma once
// Whether two shapes in the query world touch, for the trigger overlaps: the boxes around them
// and exact measures of the common primitive pairs settle most pairs, Bullet's contact test the
// rest. Included only by this facility's own sources.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

/// The world box around `o`'s shape as it stands.
void box_of(const btCollisionObject& o, btVector3& lo, btVector3& hi);

/// Whether the shapes of `a` and `b` touch (overlap, or meet within a float's noise), as
/// Bullet's contact test finds it. `alo`/`ahi` is `a`'s world box.
bool shapes_touch(btCollisionWorld& queries, btCollisionObject& a, btCollisionObject& b, const btVector3& alo,
                  const btVector3& ahi);

}  // namespace engine::physics_detail
