#pragma once
// The ads object "AppodealAdsManager" of a scene: initialises the ads SDK for interstitials and
// rewarded videos with the application key of the settings, and carries the process-wide reward
// tag that names what a finished rewarded video grants. Without a key the SDK says so once and
// the scene plays on without ads.

#include <string>

#include "platform/core/world.h"

class AppodealAdsInterstitialManager;
class AppodealAdsRewardedManager;

class AppodealAdsManager : public engine::component {
public:
    static constexpr const char* ObjectName = "AppodealAdsManager";
    static constexpr const char* SkipTag = "skip";
    static constexpr const char* ShrekTag = "shrek";
    static constexpr const char* BigJumpTag = "bigJump";
    static constexpr const char* SkinTag = "skin";
    /// Interstitial and rewarded video.
    static constexpr int InitialisationMask = 131;

    /// Written by whoever starts a rewarded video; cleared once its reward is granted, so a later
    /// video nobody tagged grants nothing. Survives scene loads.
    static std::string RewardTag;

    engine::handle<::AppodealAdsInterstitialManager> AppodealAdsInterstitialManager;
    engine::handle<::AppodealAdsRewardedManager> AppodealAdsRewardedManager;

    void start() override;
};
