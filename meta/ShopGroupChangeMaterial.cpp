/*
 * Links the tiles of a colour group to the preview model. Set-up publishes the group's key,
 * gathers the tiles, settles the shown id and, when a tile has that id, replays a click on it. The
 * click recolours the model, marks the badge seen and refreshes the tiles.
 */
#include "meta/ShopGroupChangeMaterial.h"

#include "meta/ItemOwnership.h"
#include "meta/ShopController.h"
#include "meta/ShopGroupTiles.h"

void ShopGroupChangeMaterial::start() { ShopGroupTiles::Listen(ShopItems, *this); }

int ShopGroupChangeMaterial::getActiveShopItemId() const {
    if (ActiveShopItemId != 0) return ActiveShopItemId;
    const ::SkinGroupColor* model = SkinGroupColor.get();
    return model ? model->StoredSelection() : 0;
}

void ShopGroupChangeMaterial::SetActualPlayerView(bool showActual) {
    ::SkinGroupColor* model = SkinGroupColor.get();
    if (!model) return;
    // The key goes in before any tile refresh, because refreshing the shown tile stores its id
    // under this key when the item is owned.
    ShopController::ActiveGroupName = model->NameGroup;
    ShopItems = ShopGroupTiles::Gather<ShopItemMaterial>(object());
    // A preview survives reopening the panel: with 12 shown and 5 stored, false keeps 12 and true
    // goes back to 5.
    if (showActual || ActiveShopItemId == 0) ActiveShopItemId = model->StoredSelection();
    for (std::size_t i = 0; i < ShopItems.size(); ++i)
        if (const ShopItemMaterial* tile = ShopItems[i].get(); tile && tile->ShopItemId == ActiveShopItemId) {
            engine::logf("ActiveShopItemId: ", ActiveShopItemId);
            OnClickShopItem(static_cast<int>(i));
            break;
        }
    ShopGroupTiles::Refresh(ShopItems, ActiveShopItemId);
    // A closed group has no active tiles: its preview model still returns to the shown colour.
    model->SetMaterialById(ActiveShopItemId);
}

void ShopGroupChangeMaterial::OnClickShopItem(int indexItem) {
    if (indexItem < 0 || static_cast<std::size_t>(indexItem) >= ShopItems.size()) return;
    const ShopItemMaterial* tile = ShopItems[static_cast<std::size_t>(indexItem)].get();
    if (!tile) return;
    engine::logf("OnClickShopItem indexItem: ", indexItem);
    ActiveShopItemId = tile->ShopItemId;
    if (::SkinGroupColor* model = SkinGroupColor.get()) model->SetMaterialById(ActiveShopItemId);
    // Marked before the refresh, so that the badge goes off in the same pass.
    ItemOwnership::SetNewOrderShown(world(), ActiveShopItemId);
    ShopGroupTiles::Refresh(ShopItems, ActiveShopItemId);
}
