#pragma once
// A homing rocket. Armed by RocketStart (after the launcher sets its target `Player`), it lives
// 12 s, flies straight along its launch orientation for 0.3 s, then keeps turning towards its
// target (the middle of the target's own solid collider, else its position): each frame its rotation moves towards the look rotation at the target by 5 x frame time
// (normalised interpolation); once within 0.7 degrees it pauses until the next physics step.
// Every physics step it adds `speed` along its own forward axis as a velocity change (the body's
// drag limits the speed). Without a target it flies on straight.
//
// The first character it touches ends it: a living red-light bot dies (its target or one in the
// way), a player fails the level, a dead bot just takes the rocket. It flies through trigger
// volumes, other rockets and, while its target exists, the scenery, so it reaches its target
// wherever it stands; a rocket whose target is gone ends on whatever solid it touches. One rocket
// kills at most once, even when it touches several colliders in one step.
//
// Expects a rigid body and a trigger collider on its object (the template).

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"

class RocketScript : public engine::component, public engine::contact_listener {
public:
    float speed = 5;
    /// The target: the player object or a bot object.
    engine::handle<engine::object> Player;
    engine::handle<engine::rigid_body> rb;
    bool RocketRotate = false;

    void RocketStart();
    void StartRotateFun();
    engine::routine rotateRocketRoutine();

    void fixed_update() override;
    void on_trigger_enter(engine::collider& other) override;
};
