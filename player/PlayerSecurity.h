#pragma once
// Marks the guard's player object, so that levels find it by type (inactive included).

#include "platform/core/world.h"

class PlayerSecurity : public engine::component {};
