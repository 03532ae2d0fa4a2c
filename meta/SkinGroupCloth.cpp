/*
 * Dresses the model by switching cloth objects on and off. Picks by id and random picks both end
 * in Wear, which works on positions in the cached ShopItems. The pickers fill that cache
 * themselves when it is empty, so they do not depend on on_enable having run.
 */
#include "meta/SkinGroupCloth.h"

#include "meta/SkinRandom.h"

void SkinGroupCloth::GetShopItems() {
    ShopItems.clear();
    for (engine::object* child : object().children())
        if (child->active_self())
            if (auto* item = child->get_component<SkinClothItem>()) ShopItems.emplace_back(*item);
}

void SkinGroupCloth::Wear(std::size_t index) {
    for (std::size_t i = 0; i < ShopItems.size(); ++i)
        if (SkinClothItem* item = ShopItems[i].get())
            if (engine::object* cloth = item->ClothItem.get()) cloth->set_active(i == index);
}

void SkinGroupCloth::ActivateRandomCloth() {
    if (ShopItems.empty()) GetShopItems();
    if (ShopItems.empty()) return;
    // The upper bound is exclusive: with 3 items the draw is 0, 1 or 2, each a valid position.
    Wear(static_cast<std::size_t>(SkinRandom::Of(world()).range(0, static_cast<int>(ShopItems.size()))));
}

void SkinGroupCloth::ActivateClothObjectById(int id) {
    if (ShopItems.empty()) GetShopItems();
    for (std::size_t i = 0; i < ShopItems.size(); ++i)
        if (const SkinClothItem* item = ShopItems[i].get(); item && item->ShopItemId == id) {
            Wear(i);
            return;
        }
}

engine::object* SkinGroupCloth::GetDefaultItem() {
    if (ShopItems.empty()) GetShopItems();
    engine::object* found = nullptr;
    for (const auto& h : ShopItems)
        if (const SkinClothItem* item = h.get(); item && item->ShopItemId == DefaultItemId) found = item->ClothItem.get();
    return found;
}

// Switches the default cloth alone, without going through Wear, so another item that is worn stays
// on.
void SkinGroupCloth::HideDefaultHead() {
    if (engine::object* o = GetDefaultItem()) o->set_active(false);
}

void SkinGroupCloth::ActivateDefaultItem() {
    if (engine::object* o = GetDefaultItem()) o->set_active(true);
}

// Reads the cache without filling it, so the result is 0 until GetShopItems has run.
int SkinGroupCloth::WornItemId() const {
    for (const auto& h : ShopItems)
        if (const SkinClothItem* item = h.get())
            if (const engine::object* cloth = item->ClothItem.get(); cloth && cloth->active_self()) return item->ShopItemId;
    return 0;
}
