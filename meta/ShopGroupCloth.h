#pragma once
// A cloth group of the skin shop (a head or backpack part). A tile click previews its item on
// the model's cloth group and marks its NEW badge seen; an owned item is selected as it is shown.

#include <vector>

#include "meta/ShopGroup.h"
#include "meta/ShopItemCloth.h"
#include "meta/SkinGroupCloth.h"

class ShopGroupCloth : public ShopGroup {
public:
    std::vector<engine::handle<ShopItemCloth>> ShopItems;
    engine::handle<::SkinGroupCloth> SkinGroupCloth;

    void OnClickShopItem(int indexItem) override;
    void SetActualPlayerView(bool showActual) override;
    /// `ActiveShopItemId` when not 0, else the stored selection.
    int getActiveShopItemId() const;
    void ActivateClothObjectById(int id);

    void start() override;
};
