/*
 * Gates interstitial requests with a clock of its own and turns the SDK's events into analytics
 * records and a resumed game. `ShowInterstitial` tests the clock and passes on to
 * `ShowInterstitialWithoutCheckTime`, which the hub calls directly because it has a gate of its
 * own. The SDK answers later through the listener set in `start`, and the handlers for failure,
 * closing and expiry end in `Resume`.
 */
#include "ads/AppodealAdsInterstitialManager.h"

#include "ads/yandex.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/analytics.h"

namespace {
constexpr float kOwnGap = 70;

void Report(engine::world& w, engine::analytics::ad_action action) {
    engine::analytics::analytics::of(w).record_ad_event(action, engine::analytics::ad_type::interstitial, "appodeal", "");
}
}  // namespace

void AppodealAdsInterstitialManager::start() {
    ShortAdTime = time().time();
    playerInfo = engine::handle<yandex>(yandex::Live(world()));
    GetMoverJoystick();
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    sdk.cache(engine::ads::interstitial);
    sdk.set_interstitial_listener(*this, {
        .loaded = [this](bool precache) { onInterstitialLoaded(precache); },
        .failed_to_load = [this] { onInterstitialFailedToLoad(); },
        .show_failed = [this] { onInterstitialShowFailed(); },
        .shown = [this] { onInterstitialShown(); },
        .closed = [this] { onInterstitialClosed(); },
        .clicked = [this] { onInterstitialClicked(); },
        .expired = [this] { onInterstitialExpired(); },
    });
}

void AppodealAdsInterstitialManager::GetMoverJoystick() {
    engine::object* o = world().find("MoverJoystick");
    MoverJoystick = engine::handle<engine::floating_joystick>(o ? o->get_component<engine::floating_joystick>() : nullptr);
}

void AppodealAdsInterstitialManager::ShowInterstitial(float timeToShow) {
    const float elapsed = time().time() - ShortAdTime;
    if (elapsed < kOwnGap) return;
    // `timeToShow` can only lengthen the wait: with 90, a request after 80 s passes the test above
    // and stops here, while with 30 the 70 s gap has already decided.
    if (timeToShow != 0 && elapsed < timeToShow) return;
    ShowInterstitialWithoutCheckTime();
}

void AppodealAdsInterstitialManager::ResetStick() {
    if (engine::floating_joystick* stick = MoverJoystick.get()) stick->reset_input();
}

void AppodealAdsInterstitialManager::ShowInterstitialWithoutCheckTime() {
    // Restarted before it is known whether an ad can be shown, so a step that only asks for a
    // load, or does nothing, also holds back the next gated request.
    ShortAdTime = time().time();
    engine::ads::sdk& sdk = engine::ads::sdk::of(world());
    using engine::ads::interstitial;
    // A precached ad counts as not ready and takes the other branch, which does nothing while
    // automatic caching is on.
    if (sdk.is_loaded(interstitial) && sdk.can_show(interstitial, engine::ads::default_placement) &&
        !sdk.is_precache(interstitial)) {
        // The handle is empty when `start` found no stick, so the lookup is repeated before the
        // reset.
        if (!MoverJoystick) GetMoverJoystick();
        ResetStick();
        sdk.show(interstitial, engine::ads::default_placement);
    } else if (!sdk.is_auto_cache_enabled(interstitial)) {
        ResetStick();
        sdk.cache(interstitial);
    }
}

void AppodealAdsInterstitialManager::Resume() {
    if (!playerInfo) playerInfo = engine::handle<yandex>(yandex::Live(world()));
    if (yandex* hub = playerInfo.get()) hub->ContinueGameYandex();
}

void AppodealAdsInterstitialManager::onInterstitialLoaded(bool) {}

// A failed load is recorded under the same action as a failed show, so the analytics do not tell
// the two apart.
void AppodealAdsInterstitialManager::onInterstitialFailedToLoad() {
    Report(world(), engine::analytics::ad_action::failed_show);
    Resume();
}

void AppodealAdsInterstitialManager::onInterstitialShowFailed() {
    Report(world(), engine::analytics::ad_action::failed_show);
    Resume();
}

void AppodealAdsInterstitialManager::onInterstitialShown() { Report(world(), engine::analytics::ad_action::show); }

void AppodealAdsInterstitialManager::onInterstitialClosed() { Resume(); }

void AppodealAdsInterstitialManager::onInterstitialClicked() {}

void AppodealAdsInterstitialManager::onInterstitialExpired() { Resume(); }
