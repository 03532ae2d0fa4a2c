#pragma once
// One item of a walk-in shop carousel. It is owned when the int stored under `name` followed by
// `id` (in decimal) is above 0; the game writes no such key, so every item shows its price.

#include <string>

#include "platform/core/world.h"

class ItemShop : public engine::component {
public:
    std::string name = "test";
    int id = 0;
    int price = 10;
    /// The last answer of CheckPlayerHasItem.
    bool playerHasItem = false;

    bool CheckPlayerHasItem();
};
