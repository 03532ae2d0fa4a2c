#pragma once
// The bottom banner of a scene, on the object "AppodealAdsManager": asked for when the manager
// starts and shown 8 s of game time later (a pause delays it).

#include "platform/core/world.h"

class AppodealAdsBannerManager : public engine::component {
public:
    static constexpr float ShowDelay = 8;

    void start() override;

    void ShowBanner();
    void ShowBannerBottom();
    void HideBanner();

    void onBannerLoaded(int height, bool isPrecache);
    void onBannerFailedToLoad();
    void onBannerShown();
    void onBannerShowFailed();
    void onBannerClicked();
    void onBannerExpired();
};
