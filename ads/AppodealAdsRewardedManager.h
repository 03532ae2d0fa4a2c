#pragma once
// The rewarded videos of a scene, on the object "AppodealAdsManager". A request pauses the game
// through the hub and shows a loaded video; without automatic caching it asks for one and shows
// it as soon as it has loaded. Every end event of the video resumes the game, and a finished
// video grants what the reward tag names: "skip" (the next checkpoint, then a fade reload),
// "shrek" and "bigJump" (the scene's power-up of that name), "skin" (the shop's request). The
// tag is cleared once its reward is granted.
//
// The game never stays paused for a video that does not come: a failed load resumes it, and so
// does a load that has not answered within `LoadWaitSeconds` of real time.

#include "platform/core/world.h"
#include "platform/kit/floating_joystick.h"

class yandex;

class AppodealAdsRewardedManager : public engine::component {
public:
    static constexpr float LoadWaitSeconds = 10;

    engine::handle<yandex> playerInfo;
    engine::handle<engine::floating_joystick> MoverJoystick;

    void start() override;
    void update() override;

    void ShowRewardedVideo();
    /// True while a request waits for its video to load (the game is paused meanwhile).
    bool IsWaitingForLoad() const { return waitingForLoad; }

    void onRewardedVideoLoaded(bool isPrecache);
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShowFailed();
    void onRewardedVideoShown();
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoExpired();
    void onRewardedVideoClicked();

private:
    void Resume();
    void ResetStick();
    void Pause();
    void GrantReward();

    bool waitingForLoad = false;
    double waitStarted = 0;
};
