#pragma once
// Marks the text label of the kill-order panel that shows the number to shoot.

#include "platform/core/world.h"

class KillPlayerNumberText : public engine::component {};
