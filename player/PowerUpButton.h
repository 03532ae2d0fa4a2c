#pragma once
// What the two power-ups share about their buttons: the free-use marker and video icon
// children, the drained image, the stored free-use flag, and asking for the rewarded video.

#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/image.h"

class AppodealAdsRewardedManager;

namespace PowerUpButton {

/// The rewarded-video manager on the scene's "AppodealAdsManager", or nullptr.
AppodealAdsRewardedManager* FindRewardedManager(engine::world& w);
/// Whether the stored flag under `key` is "true".
bool WasPressed(engine::world& w, const char* key);
/// Takes child 0 (free marker), child 1 (video icon) and the image of `button`, shows the marker
/// or the icon by `pressed`, and adds `onClick` to its click event while `owner` lives.
void Bind(engine::object* button, bool pressed, engine::handle<engine::object>& freeMarker,
          engine::handle<engine::object>& videoIcon, engine::handle<engine::ui::image>& image,
          const engine::tracked& owner, std::function<void()> onClick);
/// Sets the reward tag and asks the manager for a rewarded video.
void AskForVideo(AppodealAdsRewardedManager* manager, const char* tag);
void SetActive(const engine::handle<engine::object>& o, bool on);

}  // namespace PowerUpButton
