#pragma once
// Marks the ad countdown screen, so that a level finds it by type even while it is switched off.

#include "platform/core/world.h"

class AdTimerCanvasForSearch : public engine::component {};
