#pragma once
// Shared fixture of the ads tests: a headless world whose scene "Level" (and "Other") is built in
// code, with the persistent hub "Yandex", the loader "SceneManager", the scene's ads object
// "AppodealAdsManager", and an ads SDK stand-in with a valid key, short delays and the outcome
// under test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/yandex.h"
#include "platform/ads/ads_sdk.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "tests/support/game_test.h"

namespace ads_test {

inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
inline constexpr float kFrame = 1.0f / 30.0f;

class AdsTest : public test_support::GameTest {
protected:
    AdsTest();

    /// Registers "Level" (the hub, the loader, the ads object, then `extra`) and "Other" (the
    /// same without `extra`), and loads "Level" at once.
    void Build(const std::function<void(engine::world&)>& extra = {}, bool withAdsObject = true);
    /// Steps until the game time reaches `t` (the scale must be above 0).
    void RunUntilGameTime(float t);
    float Now() const { return w->time().time(); }

    yandex& Hub() { return *yandex::Live(*w); }
    engine::ads::sdk& Sdk() { return engine::ads::sdk::of(*w); }
    engine::preferences& Prefs() { return engine::preferences::of(*w); }
    /// How many times the game asked the SDK for exactly this call since the last clear.
    int Calls(const std::string& call) const;

    engine::ads::settings settings;
};

}  // namespace ads_test
