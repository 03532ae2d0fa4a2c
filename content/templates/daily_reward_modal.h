#pragma once
// The daily-reward modal: the object "DailyRewardManager" (active, on its own screen canvas)
// with the hidden window "DailyRewardModal": seven tiles "Day1" to "Day7" (each a `DayRewarded`
// with its covers "inactive-wrapper" and "green-okay", its prize image and text, basic for coins
// and special for the item of days 3 and 7, an animator whose trigger "rewarded" makes it bounce,
// and the coin sound), the claim button "GetRewardButton", its greyed twin
// "GetRewardButtonDisabled" and the close button "DailyRewardCloseButton".

#include "platform/core/world.h"

class DailyRewardManager;

namespace content {

DailyRewardManager& AddDailyRewardModal(engine::world& w);

}  // namespace content
