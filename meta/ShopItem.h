#pragma once
// One tile of the skin shop: an item id with its price and flags, and three children it finds
// itself: "ShopItem Active" (the frame of the shown tile), "LockIcon" (shown while the item is not
// owned) and "NewIcon" (the NEW badge, shown while `IsNewOrder` is set and the badge has not been
// seen). The item is owned when `ForceBuyed` is set or its ownership key is. A seven-day item is
// never for sale: the daily reward alone gives it.

#include "platform/core/world.h"

class ShopController;

class ShopItem : public engine::component {
public:
    engine::handle<engine::object> ShopItemActive;
    engine::handle<engine::object> LockIcon;
    engine::handle<engine::object> NewIcon;
    int ShopItemId = 0;
    /// In shop coins; a tile with a negative price is refused when the shop is built.
    int Price = 0;
    bool ForceBuyed = false;
    bool IsSevenDayReward = false;
    bool IsNewOrder = false;
    engine::handle<::ShopController> ShopController;

    bool IsOwned() const;
    /// Refreshes the badge, frame and lock; when this tile is the shown one (`activeShopItemId`),
    /// an owned item is selected, the tile becomes the shop's shown item and the buttons follow.
    void UpdateVisualShopItem(int activeShopItemId);
    void UpdateNewIconVisible();
    /// Buy button for an item on sale that is not owned; the seven-day button for a seven-day item
    /// that is not owned; neither once owned.
    void SetButtonsVisual(bool buyed);

    void start() override;

protected:
    /// The plain tile looks its children up when it starts; the cloth and colour tiles wait for
    /// their first refresh.
    virtual bool FindsPartsOnStart() const { return true; }

private:
    void FindParts();
};
