#pragma once
// One colour item of a colour skin group: its item id and the material it stands for.

#include "platform/core/world.h"
#include "platform/render/material.h"

class SkinColorItem : public engine::component {
public:
    int ShopItemId = 0;
    engine::material_ptr Material;
};
