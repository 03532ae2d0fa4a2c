#pragma once
// Marks the on-screen movement stick, so that other components find it by type (inactive
// objects included).

#include "platform/core/world.h"

class FloatingJoystickPlayer : public engine::component {};
