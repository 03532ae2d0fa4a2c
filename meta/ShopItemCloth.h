#pragma once
// A tile of a cloth group.

#include "meta/ShopItem.h"

class ShopItemCloth : public ShopItem {
public:
    engine::handle<engine::object> ClothItem;

protected:
    bool FindsPartsOnStart() const override { return false; }
};
