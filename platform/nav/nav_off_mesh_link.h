#pragma once
// A jump, drop or gap crossing between two points of the nav mesh that are not joined by
// walkable ground. Baked with the mesh (active, enabled links only; a change takes effect at the
// next bake). Agents whose path uses a link cross it on their own, in a straight line at their
// speed, and report it while they do (nav_agent::is_on_off_mesh_link).
//
// An end joins the mesh only when walkable ground lies within `radius` of it horizontally and
// within the bake's max climb vertically; a link with an end that joins nothing is never used.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class nav_off_mesh_link : public component {
public:
    /// Ends in the object's local space.
    vec3 start{0, 0, 0};
    vec3 end{0, 0, 1};
    /// False: agents only cross from start to end.
    bool bidirectional = true;
    /// World units. 0 or less: twice the bake's agent radius (the walkable ground stops that far
    /// short of a ledge).
    float radius = 0;
};

}  // namespace engine
