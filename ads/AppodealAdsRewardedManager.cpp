/*
 * Runs a rewarded video against a paused game and hands out what the tag names.
 * `ShowRewardedVideo` either shows a ready video or asks for one and raises `waitingForLoad`; that
 * wait ends in the loaded handler, the failed-to-load handler or the timeout in `update`. Several
 * end events can belong to one video, such as finished and then closed, so `Resume` has to bear
 * being called repeatedly. The tag must be set before the video finishes, because `GrantReward`
 * reads it only then.
 */
#include "ads/AppodealAdsRewardedManager.h"

#include "ads/AppodealAdsManager.h"
#include "ads/PowerUpReward.h"
#include "ads/yandex.h"
#include "platform/ads/ads_sdk.h"
#include "shell/SceneManagerCustom.h"

namespace {
using engine::ads::rewarded_video;
}  // namespace

void AppodealAdsRewardedManager::start() {
    playerInfo = engine::handle<yandex>(yandex::Live(world()));
    engine::object* stick = world().find("MoverJoystick");
    MoverJoystick = engine::handle<engine::floating_joystick>(stick ? stick->get_component<engine::floating_joystick>() : nullptr);
    engine::ads::sdk::of(world()).set_rewarded_video_listener(*this, {
        .loaded = [this](bool precache) { onRewardedVideoLoaded(precache); },
        .failed_to_load = [this] { onRewardedVideoFailedToLoad(); },
        .show_failed = [this] { onRewardedVideoShowFailed(); },
        .shown = [this] { onRewardedVideoShown(); },
        .finished = [this](double amount, const std::string& name) { onRewardedVideoFinished(amount, name); },
        .closed = [this](bool finished) { onRewardedVideoClosed(finished); },
        .expired = [this] { onRewardedVideoExpired(); },
        .clicked = [this] { onRewardedVideoClicked(); },
    });
}

void AppodealAdsRewardedManager::update() {
    // The pause sets the time scale to 0, so only the unscaled clock can reach the limit: a wait
    // begun at 100 s is given up in the first update at 110 s or later.
    if (!waitingForLoad || time().unscaled_time_precise() - waitStarted < LoadWaitSeconds) return;
    waitingForLoad = false;
    engine::log("RewardedVideo did not load in time; the game resumes");
    Resume();
}

void AppodealAdsRewardedManager::ResetStick() {
    if (engine::floating_joystick* stick = MoverJoystick.get()) stick->reset_input();
}

// An empty handle is looked up again, as the hub may not have been there when `start` ran; with no
// hub the request goes on without a pause.
void AppodealAdsRewardedManager::Pause() {
    if (!playerInfo) playerInfo = engine::handle<yandex>(yandex::Live(world()));
    if (yandex* hub = playerInfo.get()) hub->StopGame();
}

void AppodealAdsRewardedManager::Resume() {
    if (!playerInfo) playerInfo = engine::handle<yandex>(yandex::Live(world()));
    if (yandex* hub = playerInfo.get()) hub->ContinueGameYandex();
}

void AppodealAdsRewardedManager::ShowRewardedVideo() {
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    // When no video is ready and automatic caching is on, neither branch runs: the game is not
    // paused and nothing waits.
    if (sdk.is_loaded(rewarded_video) && sdk.can_show(rewarded_video, engine::ads::default_placement)) {
        ResetStick();
        // The pause comes before the show, because an end event raised during the call would
        // otherwise resume first and the pause would then stay.
        Pause();
        sdk.show(rewarded_video, engine::ads::default_placement);
    } else if (!sdk.is_auto_cache_enabled(rewarded_video)) {
        ResetStick();
        Pause();
        sdk.cache(rewarded_video);
        waitingForLoad = true;
        waitStarted = time().unscaled_time_precise();
    }
}

void AppodealAdsRewardedManager::onRewardedVideoLoaded(bool) {
    engine::log("RewardedVideo loaded");
    // A load that no request waits for, such as an automatic one or one that arrives after the
    // timeout, must not start a video over the running game.
    if (!waitingForLoad) return;
    waitingForLoad = false;
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    // The game has been paused since the request; if the placement is refused or `show` returns
    // false, there is no video whose end would resume it, so that happens here.
    if (!sdk.can_show(rewarded_video, engine::ads::default_placement) ||
        !sdk.show(rewarded_video, engine::ads::default_placement))
        Resume();
}

void AppodealAdsRewardedManager::onRewardedVideoFailedToLoad() {
    // Left set, it would make `update` resume a second time when the limit passes, and each resume
    // kicks the player upward.
    waitingForLoad = false;
    Resume();
    engine::log("RewardedVideo failed to load");
}

void AppodealAdsRewardedManager::onRewardedVideoShowFailed() {
    Resume();
    engine::log("RewardedVideo show failed");
}

void AppodealAdsRewardedManager::onRewardedVideoShown() { engine::log("RewardedVideo shown"); }

// The amount and name from the SDK are ignored; the reward depends on the tag alone.
void AppodealAdsRewardedManager::onRewardedVideoFinished(double, const std::string&) {
    engine::log("RewardedVideo finished");
    Resume();
    GrantReward();
}

void AppodealAdsRewardedManager::onRewardedVideoClosed(bool) {
    Resume();
    engine::log("RewardedVideo closed");
}

void AppodealAdsRewardedManager::onRewardedVideoExpired() {
    Resume();
    engine::log("RewardedVideo expired");
}

void AppodealAdsRewardedManager::onRewardedVideoClicked() { engine::log("RewardedVideo clicked"); }

void AppodealAdsRewardedManager::GrantReward() {
    // Copied because the member is cleared before the comparisons; a tag that matches no branch is
    // used up as well and grants nothing.
    const std::string tag = AppodealAdsManager::RewardTag;
    AppodealAdsManager::RewardTag.clear();
    if (tag == AppodealAdsManager::SkipTag) {
        // The new checkpoint is stored before the reload is requested, so that the reloaded level
        // can read it.
        if (yandex* hub = yandex::Live(world())) hub->RewardLevelSkipNew();
        if (auto* loader = world().find_component<SceneManagerCustom>()) loader->loadSceneByName(world().active_scene_name());
    } else if (tag == AppodealAdsManager::ShrekTag || tag == AppodealAdsManager::BigJumpTag) {
        for (PowerUpReward* powerUp : world().find_components<PowerUpReward>(true))
            if (powerUp->RewardName() == tag) {
                powerUp->GetReward();
                break;
            }
    } else if (tag == AppodealAdsManager::SkinTag) {
        if (yandex* hub = yandex::Live(world())) hub->GrantSkinReward();
    }
}
