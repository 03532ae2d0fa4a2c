#pragma once
// Marks the guard's kill-order panel, so that the kill order finds it by type (inactive included).

#include "platform/core/world.h"

class killPlayerMessage : public engine::component {};
