#pragma once
// Hides its object by device kind: 0.3 s of game time after each activation it switches its
// object off on desktop when `HiddenInPC` is set, and on a touch device when `HiddenInMobile`
// is set. With both clear the object stays; with both set it hides everywhere.

#include "platform/core/world.h"

class HideInPC : public engine::component {
public:
    bool HiddenInPC = true;
    bool HiddenInMobile = false;

    void on_enable() override;
    void InvokeFunc();
};
