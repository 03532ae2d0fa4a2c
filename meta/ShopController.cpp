/*
 * Runs the sidebar and the purchases of the skin shop. Tiles report the shown item through
 * SetActiveShowItem, and OnBuyItem later charges for that same item. Selections go to the
 * preferences under ActiveGroupName, a static that a group sets in SetActualPlayerView before its
 * tiles refresh, so a group's set-up has to come before any SetSelectedItem meant for it.
 */
#include "meta/ShopController.h"

#include "meta/ItemOwnership.h"
#include "meta/ShopGroupChangeMaterial.h"
#include "meta/ShopGroupCloth.h"
#include "meta/ShopItem.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/MoneyController.h"

std::string ShopController::ActiveGroupName;

void ShopController::SetClothBuyedById(engine::world& w, int id) { ItemOwnership::SetBuyed(w, id); }

void ShopController::SetSelectedItem(int itemId) { engine::preferences::of(world()).set_int(ActiveGroupName, itemId); }

void ShopController::start() {
    for (std::size_t i = 0; i < SidebarShopItems.size(); ++i)
        if (engine::object* b = SidebarShopItems[i].SidebarItemButton.get())
            if (auto* button = b->get_component<engine::ui::button>())
                button->on_click.add(*this, [this, i] { ActivateSidebarGroupByIndex(static_cast<int>(i)); });
    if (engine::object* b = BuyButton.get())
        if (auto* button = b->get_component<engine::ui::button>()) button->on_click.add(*this, [this] { OnBuyItem(); });
    ActivateSidebarGroupByIndex(0);
    UpdateMoneyAmount();
}

void ShopController::ActivateSidebarGroupByIndex(int index) {
    engine::logf("ActivateSidebarGroupByIndex ", index);
    // The matching entry is opened and the others are closed in one pass: with three entries,
    // index 1 gives off, on, off. An index outside the list closes them all.
    for (std::size_t i = 0; i < SidebarShopItems.size(); ++i) {
        const bool open = static_cast<int>(i) == index;
        if (engine::object* g = SidebarShopItems[i].SidebarShopGroup.get()) g->set_active(open);
        if (engine::object* m = SidebarShopItems[i].SidebarItemActive.get()) m->set_active(open);
    }
}

void ShopController::SetActiveShowItem(ShopItem& item) {
    ActiveShowItem = item;
    if (auto* t = PriceText.get()) t->set(std::to_string(item.Price));
}

void ShopController::UpdateMoneyAmount() {
    MoneyController::EnsureLoaded(world());
    if (auto* t = MoneyAmountText.get()) t->set(std::to_string(MoneyController::Money));
}

void ShopController::OnBuyItem() {
    ShopItem* item = ActiveShowItem.get();
    if (!item) return;
    // What is owned already or only given by the daily reward is never charged for.
    if (item->IsOwned() || item->IsSevenDayReward || item->Price < 0) return;
    // Payment comes first, so a refusal returns before the button, the selection or the ownership
    // mark is touched. A price of 0 passes the check above and still goes through here.
    if (!MoneyController::Decrement(world(), item->Price)) return;
    if (engine::object* b = BuyButton.get()) b->set_active(false);
    SetSelectedItem(item->ShopItemId);
    SetClothBuyedById(world(), item->ShopItemId);
    // Ownership has to be stored before this refresh, which reads it back through IsOwned. Passing
    // the item's own id makes its tile count as the shown one, so the shop's buttons follow as
    // well.
    item->UpdateVisualShopItem(item->ShopItemId);
    UpdateMoneyAmount();
}

// Passing true drops a preview that was not bought in favour of the stored id.
void ShopController::ShowActualPlayerSkin() {
    for (ShopGroupCloth* g : object().get_components_in_children<ShopGroupCloth>(true)) g->SetActualPlayerView(true);
    for (ShopGroupChangeMaterial* g : object().get_components_in_children<ShopGroupChangeMaterial>(true))
        g->SetActualPlayerView(true);
}
