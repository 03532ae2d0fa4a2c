#pragma once
// The hub's ways into the shop and the daily reward: the skin shop "SHOP" with its preview and
// the daily-reward modal, the shop-coin wallet, and a column at `offset` from the top-left corner
// of `canvas`: the coin balance "MoneyText", "ShopButton" that opens the shop, "DailyRewardButton" the modal, and "ShopIcon" (the
// `ShopIcon`) leads to the lobby's walk-in shop.

#include "platform/core/world.h"

namespace content {

void AddMetaEntries(engine::world& w, engine::object& canvas, engine::vec2 offset);

}  // namespace content
