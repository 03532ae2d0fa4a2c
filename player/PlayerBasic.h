#pragma once
// Marks the contestant's player object, so that levels find it by type (inactive included).

#include "platform/core/world.h"

class PlayerBasic : public engine::component {};
