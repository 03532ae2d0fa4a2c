#pragma once
// The level pieces around ads: the ad countdown screen and the skip offer of a restart panel.

#include "platform/core/world.h"

namespace content {

/// The ad countdown screen "AdTimer" (marker `AdTimerCanvasForSearch`) on a canvas of its own, switched off: a full-screen panel
/// with "An ad starts in" and a number counting 3, 2, 1 in real time, whose countdown ends with
/// the animation event "ShowFullScreenAdTimer2" of its `AnimationFullScreenAdScreen`. Returns it.
engine::object& AddAdCountdownScreen(engine::world& w);

/// The skip offer "SkipLevelButton" under `parent` (a restart panel's row): a click sets the
/// reward tag to "skip" through the scene's hazard restart and asks the scene's rewarded-video
/// manager for a video, which, watched to the end, moves the level on by one checkpoint.
engine::object& AddSkipOfferButton(engine::world& w, engine::object& parent);

}  // namespace content
