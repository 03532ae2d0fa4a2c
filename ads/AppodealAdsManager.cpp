/*
 * Looks up the interstitial and rewarded managers on its own object, then starts the SDK; the
 * static tag belongs to no instance and so passes between scenes.
 */
#include "ads/AppodealAdsManager.h"

#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "platform/ads/ads_sdk.h"

std::string AppodealAdsManager::RewardTag;

void AppodealAdsManager::start() {
    // The leading `::` names the class, since the member of the same name hides it in here.
    AppodealAdsInterstitialManager = engine::handle<::AppodealAdsInterstitialManager>(
        object().get_component<::AppodealAdsInterstitialManager>());
    AppodealAdsRewardedManager =
        engine::handle<::AppodealAdsRewardedManager>(object().get_component<::AppodealAdsRewardedManager>());
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    // The initialisation-finished event carries nothing the game acts on.
    sdk.initialise(sdk.configured_key(), InitialisationMask);
}
