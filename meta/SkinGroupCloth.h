#pragma once
// A cloth skin group (a head or backpack part): alternative cloth objects, one of which is worn.
// The items are the `SkinClothItem`s among the group's active children, cached when the group is
// switched on. Wearing an item switches its cloth object on and every other one off; an id that
// no item has leaves the model as it is. A group without items does nothing.

#include <vector>

#include "meta/SkinClothItem.h"
#include "meta/SkinGroup.h"

class SkinGroupCloth : public SkinGroup {
public:
    std::vector<engine::handle<SkinClothItem>> ShopItems;

    void GetShopItems();
    /// Wears one item drawn uniformly from all of them, the last one included.
    void ActivateRandomCloth();
    /// Wears the first item with this id; nothing changes when none has it.
    void ActivateClothObjectById(int id);
    /// The cloth object of the last item whose id is `DefaultItemId`, or nullptr.
    engine::object* GetDefaultItem();
    void HideDefaultHead();
    void ActivateDefaultItem();
    /// The id of the item worn (the first whose cloth object is on), or 0.
    int WornItemId() const;

    void on_enable() override { GetShopItems(); }

private:
    void Wear(std::size_t index);
};
