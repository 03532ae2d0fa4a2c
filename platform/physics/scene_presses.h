#pragma once
// Presses on the 3D scene: every press that the UI did not take (the left mouse button, a touch
// that begins) becomes a ray from the rendering camera through the pointer, and the collider it
// hits tells its object's pointer listeners (pointer_listener.h). Without a camera a press does
// nothing. Calling it again changes nothing.

#include "platform/core/world.h"

namespace engine {

void enable_scene_presses(world& w);

}  // namespace engine
