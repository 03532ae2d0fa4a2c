#pragma once
// One cloth item of a cloth skin group: the cloth object on the model and its item id. The
// component sits on an object that stays active; only `ClothItem` is switched on and off.

#include "platform/core/world.h"

class SkinClothItem : public engine::component {
public:
    engine::handle<engine::object> ClothItem;
    int ShopItemId = 0;
    bool hideDefaultHead = false;
};
