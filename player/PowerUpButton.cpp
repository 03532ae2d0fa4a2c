/*
 * Holds the button steps power-ups share: `Bind` fills handles that belong to the caller,
 * `WasPressed` tells a free use from a paid one, and `AskForVideo` names the reward before it
 * requests the video.
 */
#include "player/PowerUpButton.h"

#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace PowerUpButton {

AppodealAdsRewardedManager* FindRewardedManager(engine::world& w) {
    engine::object* o = w.find(AppodealAdsManager::ObjectName);
    return o ? o->get_component<AppodealAdsRewardedManager>() : nullptr;
}

// Only the exact text "true" counts as used, which is what `ShrekController::GetReward` stores.
bool WasPressed(engine::world& w, const char* key) { return engine::preferences::of(w).get_string(key) == "true"; }

void SetActive(const engine::handle<engine::object>& o, bool on) {
    if (engine::object* obj = o.get()) obj->set_active(on);
}

void Bind(engine::object* button, bool pressed, engine::handle<engine::object>& freeMarker,
          engine::handle<engine::object>& videoIcon, engine::handle<engine::ui::image>& image,
          const engine::tracked& owner, std::function<void()> onClick) {
    // Without a button the caller's handles are left untouched and no click is bound.
    if (!button) return;
    freeMarker = engine::handle<engine::object>(button->child(0));
    videoIcon = engine::handle<engine::object>(button->child(1));
    image = engine::handle<engine::ui::image>(button->get_component<engine::ui::image>());
    SetActive(freeMarker, !pressed);
    SetActive(videoIcon, pressed);
    if (auto* b = button->get_component<engine::ui::button>()) b->on_click.add(owner, std::move(onClick));
}

void AskForVideo(AppodealAdsRewardedManager* manager, const char* tag) {
    // Set before the request, and even when there is no manager. The tag is shared by all
    // power-ups, so the latest request replaces the one before.
    AppodealAdsManager::RewardTag = tag;
    if (manager) manager->ShowRewardedVideo();
}

}  // namespace PowerUpButton
