/*
 * Redraws a tile and, if it is the shown one, passes its state on to the shop. A group calls
 * UpdateVisualShopItem on its tiles with one shown id. Ownership is read afresh each time, so a
 * purchase shows at the next refresh.
 */
#include "meta/ShopItem.h"

#include "meta/ItemOwnership.h"
#include "meta/ShopController.h"

void ShopItem::start() {
    if (FindsPartsOnStart()) FindParts();
}

void ShopItem::FindParts() {
    if (engine::object* shop = world().find("SHOP")) ShopController = shop->get_component<::ShopController>();
    ShopItemActive = object().find_child("ShopItem Active");
    LockIcon = object().find_child("LockIcon");
    NewIcon = object().find_child("NewIcon");
    // A tile that skips the search at start can reach its first refresh with NewIcon still empty,
    // so the badge is updated again once the child has been looked up.
    UpdateNewIconVisible();
}

bool ShopItem::IsOwned() const { return ForceBuyed || ItemOwnership::IsBuyed(world(), ShopItemId); }

void ShopItem::UpdateNewIconVisible() {
    if (engine::object* badge = NewIcon.get())
        badge->set_active(IsNewOrder && !ItemOwnership::IsNewOrderShown(world(), ShopItemId));
}

void ShopItem::UpdateVisualShopItem(int activeShopItemId) {
    UpdateNewIconVisible();
    if (!ShopItemActive || !LockIcon) FindParts();
    const bool shown = activeShopItemId == ShopItemId;
    if (engine::object* frame = ShopItemActive.get()) frame->set_active(shown);
    const bool owned = IsOwned();
    if (engine::object* lock = LockIcon.get()) lock->set_active(!owned);
    // Tiles that are not shown stop here, so they cannot overwrite the stored selection, the price
    // or the buttons.
    if (!shown) return;
    ::ShopController* shop = ShopController.get();
    if (!shop) return;
    if (owned) shop->SetSelectedItem(ShopItemId);
    shop->SetActiveShowItem(*this);
    SetButtonsVisual(owned);
}

void ShopItem::SetButtonsVisual(bool buyed) {
    const ::ShopController* shop = ShopController.get();
    if (!shop) return;
    // An unowned seven-day item gives on here and off below; an owned item turns both off.
    if (engine::object* b = shop->ButtonShopSevenDay.get()) b->set_active(IsSevenDayReward && !buyed);
    if (engine::object* b = shop->BuyButton.get()) b->set_active(!IsSevenDayReward && !buyed);
}
