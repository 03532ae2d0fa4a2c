#pragma once
// Imposes a fixed cursor state every physics step: locked and hidden with `CursorLock`, free and
// shown without; either way it keeps the menu's forced-cursor mode on, so in its scene a left
// click never relocks the cursor.

#include "platform/core/world.h"

class CursorPointerLock : public engine::component {
public:
    bool CursorLock = false;

    void fixed_update() override;
};
