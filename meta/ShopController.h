#pragma once
// The skin shop on the object "SHOP": a sidebar that opens one group panel at a time, the shown
// tile with its price, the buy button (or the seven-day button for a daily-only item) and the
// coin balance. Buying pays the shown item's price from the wallet, marks it owned and selects
// it; a refused payment changes nothing. An item already owned or daily-only is never charged.
// Previewing an owned item selects it at once (the selection of the group last set up is stored
// under its `NameGroup`). Closing the shop (switching "SHOP" off) returns every group, and its
// preview model, to the stored selection.

#include <string>
#include <vector>

#include "platform/core/world.h"

class ShopItem;
namespace engine::ui {
class text;
}

/// One sidebar entry: its button, the marker shown while it is open, and the panel it opens.
struct ShopSidebarItem {
    engine::handle<engine::object> SidebarItemButton;
    engine::handle<engine::object> SidebarItemActive;
    engine::handle<engine::object> SidebarShopGroup;
};

class ShopController : public engine::component {
public:
    std::vector<ShopSidebarItem> SidebarShopItems;
    engine::handle<engine::object> BuyButton;
    engine::handle<engine::object> ButtonShopSevenDay;
    engine::handle<engine::ui::text> PriceText;
    engine::handle<engine::ui::text> MoneyAmountText;
    engine::handle<ShopItem> ActiveShowItem;
    /// The key under which SetSelectedItem stores: the `NameGroup` of the group set up last.
    static std::string ActiveGroupName;

    /// Marks the item owned ("true" under "{id}-buyed").
    static void SetClothBuyedById(engine::world& w, int id);
    void SetSelectedItem(int itemId);
    /// Buys the shown item (the buy button).
    void OnBuyItem();
    void ActivateSidebarGroupByIndex(int index);
    void SetActiveShowItem(ShopItem& item);
    void UpdateMoneyAmount();
    void ShowActualPlayerSkin();

    void start() override;
    void on_disable() override { ShowActualPlayerSkin(); }
};
