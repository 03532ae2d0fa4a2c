#pragma once
// The interstitials of a scene, on the object "AppodealAdsManager". Its own clock starts with the
// scene: a request is let through only 70 s after the scene's start or its last show-or-cache
// step. Shows and failures are reported to analytics; every end event resumes the game through
// the hub. Interstitials never pause the game.

#include "platform/core/world.h"
#include "platform/kit/floating_joystick.h"
#include "shell/AdHooks.h"

class yandex;

class AppodealAdsInterstitialManager : public engine::component, public InterstitialRequests {
public:
    /// Game time of this manager's start or of its last show-or-cache step.
    float ShortAdTime = 0;
    engine::handle<yandex> playerInfo;
    engine::handle<engine::floating_joystick> MoverJoystick;

    void start() override;

    /// Nothing within 70 s of the manager clock, nor within `timeToShow` s when it is not 0;
    /// otherwise the show-or-cache step.
    void ShowInterstitial(float timeToShow) override;
    /// Restarts the manager clock, then shows a loaded interstitial (the stick's input reset
    /// first) or, without automatic caching, asks for one.
    void ShowInterstitialWithoutCheckTime();
    void GetMoverJoystick();

    void onInterstitialLoaded(bool isPrecache);
    void onInterstitialFailedToLoad();
    void onInterstitialShowFailed();
    void onInterstitialShown();
    void onInterstitialClosed();
    void onInterstitialClicked();
    void onInterstitialExpired();

private:
    void Resume();
    void ResetStick();
};
