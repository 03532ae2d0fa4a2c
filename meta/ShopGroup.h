#pragma once
// The base of a skin-shop group panel: the id the group shows (0 until first set up). A group
// is tied to one skin group of the shop's preview model; opening its panel sets it up, and each
// tile's button previews that tile.

#include "platform/core/world.h"

class ShopGroup : public engine::component {
public:
    int ActiveShopItemId = 0;

    /// Previews the tile at `indexItem`.
    virtual void OnClickShopItem(int indexItem) = 0;
    /// Sets the group up: the shown id becomes the stored selection when `showActual` is set or
    /// nothing was shown yet; the tiles are refreshed.
    virtual void SetActualPlayerView(bool showActual) = 0;

    void on_enable() override { SetActualPlayerView(false); }
};
