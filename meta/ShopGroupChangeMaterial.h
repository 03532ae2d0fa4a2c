#pragma once
// A colour group of the skin shop (a material for one part of the body). A tile click, or
// opening the group while the tile's item is the one shown, previews the colour on the model's
// colour group and marks its NEW badge seen; an owned item is selected as it is shown.

#include <vector>

#include "meta/ShopGroup.h"
#include "meta/ShopItemMaterial.h"
#include "meta/SkinGroupColor.h"

class ShopGroupChangeMaterial : public ShopGroup {
public:
    std::vector<engine::handle<ShopItemMaterial>> ShopItems;
    engine::handle<::SkinGroupColor> SkinGroupColor;

    /// An index with no tile does nothing.
    void OnClickShopItem(int indexItem) override;
    void SetActualPlayerView(bool showActual) override;
    int getActiveShopItemId() const;

    void start() override;
};
