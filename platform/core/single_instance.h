#pragma once
// The keep-one-instance pattern of the game's persistent services: the first instance records
// itself in its class's static handle and keeps its object across scene loads; a later copy
// destroys its own object (at the end of the frame) and changes nothing of the live one.
// The static reads empty again once the live instance's object is gone.

#include "platform/core/world.h"

namespace engine {

/// Returns true when `self` is (now) the live instance, false when it destroyed its own object.
template <class T>
bool keep_single_instance(handle<T>& live, T& self) {
    if (T* current = live.get(); current && current != &self) {
        self.world().destroy(self.object());
        return false;
    }
    live = handle<T>(self);
    self.world().keep_across_loads(self.object());
    return true;
}

}  // namespace engine
