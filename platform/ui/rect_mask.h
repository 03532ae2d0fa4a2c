#pragma once
// While enabled, clips the drawing of its object and everything under it to the object's
// rectangle, and pointer hits outside that rectangle miss the subtree (a scroll view's viewport).

#include "platform/core/world.h"

namespace engine::ui {

class rect_mask : public component {};

}  // namespace engine::ui
