/*
 * Keeps a cloth group's tiles and the preview model on one shown id. Set-up keeps the current
 * preview or takes the model's stored selection, while a click takes the id from the tile; both
 * refresh the tiles and dress the model. Unlike a click, set-up does not mark a NEW badge as seen.
 */
#include "meta/ShopGroupCloth.h"

#include "meta/ItemOwnership.h"
#include "meta/ShopController.h"
#include "meta/ShopGroupTiles.h"

// Each button keeps the position its tile has in ShopItems now, and OnClickShopItem looks that
// position up in the list as it stands at the click.
void ShopGroupCloth::start() { ShopGroupTiles::Listen(ShopItems, *this); }

int ShopGroupCloth::getActiveShopItemId() const {
    if (ActiveShopItemId != 0) return ActiveShopItemId;
    const ::SkinGroupCloth* model = SkinGroupCloth.get();
    return model ? model->StoredSelection() : 0;
}

void ShopGroupCloth::SetActualPlayerView(bool showActual) {
    ::SkinGroupCloth* model = SkinGroupCloth.get();
    if (!model) return;
    ShopController::ActiveGroupName = model->NameGroup;
    ShopItems = ShopGroupTiles::Gather<ShopItemCloth>(object());
    if (showActual || ActiveShopItemId == 0) ActiveShopItemId = model->StoredSelection();
    ShopGroupTiles::Refresh(ShopItems, ActiveShopItemId);
    // The preview model wears the item the group shows.
    model->ActivateClothObjectById(ActiveShopItemId);
}

void ShopGroupCloth::OnClickShopItem(int indexItem) {
    if (indexItem < 0 || static_cast<std::size_t>(indexItem) >= ShopItems.size()) return;
    const ShopItemCloth* tile = ShopItems[static_cast<std::size_t>(indexItem)].get();
    if (!tile) return;
    ActiveShopItemId = tile->ShopItemId;
    ItemOwnership::SetNewOrderShown(world(), ActiveShopItemId);
    ActivateClothObjectById(ActiveShopItemId);
    ShopGroupTiles::Refresh(ShopItems, ActiveShopItemId);
}

void ShopGroupCloth::ActivateClothObjectById(int id) {
    if (::SkinGroupCloth* model = SkinGroupCloth.get()) model->ActivateClothObjectById(id);
}
