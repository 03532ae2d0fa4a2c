#pragma once
// The hub's ways into the shop and the daily reward: the skin shop "SHOP" with its preview and
// the daily-reward modal, and a column of buttons at `offset` from the top-left corner of
// `canvas`: "ShopButton" opens the shop, "DailyRewardButton" the modal, and "ShopIcon" (the
// `ShopIcon`) leads to the lobby's walk-in shop.

#include "platform/core/world.h"

namespace content {

void AddMetaEntries(engine::world& w, engine::object& canvas, engine::vec2 offset);

}  // namespace content
