#pragma once
// Components that some obstacle-course objects still carry and that do nothing.

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class MyCylinderMovePlatform : public engine::component {};

class CarRoadLevelController : public engine::component {};

/// Listens to its volume but takes no action on what enters.
class CollisionPlayerDieTest : public engine::component, public engine::contact_listener {
public:
    void PlayerDie() {}
};
