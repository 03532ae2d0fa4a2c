/*
 * Asks for the bottom banner, registers its callbacks and schedules the show, all from `start`.
 */
#include "ads/AppodealAdsBannerManager.h"

#include "platform/ads/ads_sdk.h"

void AppodealAdsBannerManager::start() {
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    sdk.cache(engine::ads::banner_bottom);
    sdk.set_banner_listener(*this, {
        .loaded = [this](int height, bool precache) { onBannerLoaded(height, precache); },
        .failed_to_load = [this] { onBannerFailedToLoad(); },
        .shown = [this] { onBannerShown(); },
        .show_failed = [this] { onBannerShowFailed(); },
        .clicked = [this] { onBannerClicked(); },
        .expired = [this] { onBannerExpired(); },
    });
    // The delay is independent of the load: `ShowBanner` runs once it is over, whether or not the
    // loaded event has come.
    invoke(&AppodealAdsBannerManager::ShowBanner, ShowDelay);
}

void AppodealAdsBannerManager::ShowBanner() { engine::ads::sdk::of(world()).show(engine::ads::banner_bottom); }

void AppodealAdsBannerManager::ShowBannerBottom() { ShowBanner(); }

void AppodealAdsBannerManager::HideBanner() { engine::ads::sdk::of(world()).hide(engine::ads::banner); }

// The banner events change nothing here, so a failed load neither cancels the scheduled show nor
// starts another request.
void AppodealAdsBannerManager::onBannerLoaded(int, bool) {}
void AppodealAdsBannerManager::onBannerFailedToLoad() {}
void AppodealAdsBannerManager::onBannerShown() {}
void AppodealAdsBannerManager::onBannerShowFailed() {}
void AppodealAdsBannerManager::onBannerClicked() {}
void AppodealAdsBannerManager::onBannerExpired() {}
