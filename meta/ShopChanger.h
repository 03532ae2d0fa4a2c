#pragma once
// An inert leftover of an older walk-in shop: it collects the caps and does nothing with them.

#include "platform/core/world.h"

class ShopChanger : public engine::component {
public:
    engine::handle<engine::object> CapsArr;
    void ChangeItem() {}
};
