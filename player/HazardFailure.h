#pragma once
// The player's failure on a hazard, offered by the level's hazard components. The player finds
// the scene's first component that offers it when something other than a hazard's own volume
// fails the player (a bubble-gun hit).

#include "platform/core/object.h"

class HazardFailure {
public:
    virtual ~HazardFailure() = default;
    /// `other` (the player's object) has failed.
    virtual void OnPlayerCollision(engine::object& other) = 0;
};
