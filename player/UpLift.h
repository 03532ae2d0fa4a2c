#pragma once
// The ledge climb, on a probe object whose parent is the player root. Every physics step while
// no climb is under way the probe looks ahead along its forward direction: a wall less than 1
// unit ahead at 2 units above the probe (not on the not-climbable layer 3), nothing within 2
// units at height 3, and a fan of rays from 2.8 down to 0.2 finds the ledge. The climb then lifts
// the root toward a point 1 unit ahead and 0.2 above the highest ray that met the wall, at 3
// units per second, with the root's body kinematic, its capsule off and the "UpLift" trigger on
// its animator; it ends after 1.1 s. The rays pass through the player's own body and through
// triggers.
//
// The walker's physics step is suspended for the climb (its `IgnoreMovement` is restored at the
// end, with the momentum cleared), so the lift reads as neither a fall nor a hard landing. A
// player whose round has ended starts no climb, and a climb that ends after the round ended
// leaves the body kinematic.

#include "platform/core/world.h"

class UpLift : public engine::component {
public:
    static constexpr int NotClimbableLayer = 3;
    static constexpr float ClimbDuration = 1.1f;
    static constexpr float ClimbSpeed = 3;

    bool MoveRoot = false;
    engine::vec3 MovePosition{0};

    /// Starts a climb of the parent object.
    void UpLiftPlayer();
    /// Ends it; target of a delayed call.
    void MoveUpLiftFalse();

    void fixed_update() override;

private:
    void Scan(engine::object& root);
    bool RoundEnded(const engine::object& root) const;

    bool walkerWasIgnoringMovement_ = false;
};
