#pragma once
// What the ads stand-in puts on the screen. The full-screen overlay says plainly that it stands
// for an advertisement, counts down and has a close control; the banner is a plain strip along
// the bottom edge. Both are root objects kept across scene loads, on canvases drawn above the
// game's own screens; the SDK destroys them when the ad ends.

#include <functional>

#include "platform/core/world.h"

namespace engine::ads {

/// The overlay "AdOverlay" of an interstitial or a rewarded video; `on_close` runs when its close
/// control "AdCloseButton" is clicked.
object& build_ad_overlay(world& w, bool rewarded, std::function<void()> on_close);
/// Shows the countdown (whole seconds, rounded up) or, once the ad has run, that it has ended.
void set_ad_overlay_countdown(object& overlay, bool rewarded, float seconds_left, bool ended);
/// The bottom banner "AdBanner", 48 canvas units high; it takes no presses.
object& build_banner_strip(world& w);

}  // namespace engine::ads
