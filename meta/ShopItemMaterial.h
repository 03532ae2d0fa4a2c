#pragma once
// A tile of a colour group.

#include "meta/ShopItem.h"
#include "platform/render/material.h"

class ShopItemMaterial : public ShopItem {
public:
    engine::material_ptr Material;

protected:
    bool FindsPartsOnStart() const override { return false; }
};
