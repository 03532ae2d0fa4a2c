#pragma once
// The skin shop "SHOP" and its preview: a screen canvas with the sidebar of the six groups (caps,
// backs, skin, T-shirts, shorts, boots), one panel of tiles per group (name, price, lock, NEW
// badge, frame of the shown tile), the price of the shown item with the buy button or, for a
// daily-reward item, the "Daily reward" button, and the coin balance; the right of the screen
// shows the preview model (a contestant figure with the skin groups, on a pedestal of its own far
// from the scene) through the shop's own camera. "SHOP" starts switched off; `OpenShop` and the
// close button "ShopCloseButton" switch it.

#include "platform/core/world.h"

class ShopController;

namespace content {

struct SkinShopParts {
    ShopController* shop = nullptr;
    /// The button shown instead of the buy button for a daily-reward item (a scene may bind it).
    engine::object* sevenDayButton = nullptr;
};

SkinShopParts AddSkinShop(engine::world& w);
/// Switches "SHOP" on (from a hub button).
void OpenShop(engine::world& w);

}  // namespace content
