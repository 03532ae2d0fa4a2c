/*
 * Builds the world each ads test runs in: process-wide state is reset first, then two scenes are
 * registered from one shared recipe and the first is loaded at once. A test that needs another
 * outcome or delay changes the settings before it builds.
 */
#include "tests/ads/ads_fixture.h"

#include <algorithm>

#include "ads/AppodealAdsBannerManager.h"
#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "platform/anim/animator.h"
#include "shell/SceneManagerCustom.h"
#include "tests/support/process_state.h"

namespace ads_test {

AdsTest::AdsTest() {
    test_support::ResetProcessState();
    settings.app_key = kKey;
    settings.load_seconds = 0.5f;
    settings.ad_seconds = 2.0f;
    settings.expiry_seconds = 1.0f;
}

void AdsTest::Build(const std::function<void(engine::world&)>& extra, bool withAdsObject) {
    NewWorld(1);
    engine::ads::sdk::attach(*w, settings);
    // Holds its flag by value, because the scenes keep this recipe and run it again on later
    // loads, after the build call has returned.
    auto common = [withAdsObject](engine::world& s) {
        engine::object& hub = s.create_object("Yandex");
        hub.set_tag("yandex");
        hub.add_component<yandex>();
        engine::object& loader = s.create_object("SceneManager");
        loader.add_component<engine::animator>();
        loader.add_component<SceneManagerCustom>();
        if (!withAdsObject) return;
        engine::object& ads = s.create_object(AppodealAdsManager::ObjectName);
        ads.add_component<AppodealAdsManager>();
        ads.add_component<AppodealAdsInterstitialManager>();
        ads.add_component<AppodealAdsRewardedManager>();
        ads.add_component<AppodealAdsBannerManager>();
    };
    w->register_scene("Level", [common, extra](engine::world& s) {
        common(s);
        if (extra) extra(s);
    });
    w->register_scene("Other", common);
    ASSERT_TRUE(w->load_scene_now("Level"));
}

// Stops on the first frame at or past `t`, so the clock can end a little beyond it.
void AdsTest::RunUntilGameTime(float t) {
    while (w->time().time() < t) Step();
}

// Compares whole strings: "show 3" would not count a "show 3 default".
int AdsTest::Calls(const std::string& call) const {
    const auto& calls = engine::ads::sdk::of(*w).calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace ads_test
