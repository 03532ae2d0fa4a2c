#pragma once
// The wandering bot: walks on the navigation mesh to a random point within `wanderRadius` every
// `wanderTimer` seconds, and jumps after a random 0 to 30 s: its agent goes off and its body turns
// dynamic, 0.1 s later an upward force of 300 is applied for one physics step (animator trigger
// "jump"), and 1.2 s after that the agent walks again with a new target at once. The animator's
// "HorizontalSpeed" is 10 while walking and 0 on arrival. Needs an agent, a body and an animator
// on its object (or a child, for the animator); missing ones skip their steps.

#include <cstdint>

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/rigid_body.h"

class BotStupid : public engine::component {
public:
    /// Units.
    float wanderRadius = 100;
    /// Seconds between two targets.
    float wanderTimer = 10;
    engine::handle<engine::nav_agent> agent;
    /// Seconds since the last target.
    float timer = 0;
    /// Seconds since the last jump began.
    float timerJump = 0;
    /// Seconds until the next jump.
    float makeJumpInTime = 0;
    engine::handle<engine::rigid_body> _rigidbody;

    void on_enable() override;
    void update() override;
    void fixed_update() override;

    /// A navigation-mesh point near a random point within `dist` of `origin`; `origin` itself when
    /// the mesh has no point within `dist` of the drawn one.
    engine::vec3 RandomNavSphere(engine::vec3 origin, float dist, std::int32_t layermask);
    void DelayJump();
    void Jump();
    void _activateAgent();

private:
    engine::animator* Animator() const;
};
