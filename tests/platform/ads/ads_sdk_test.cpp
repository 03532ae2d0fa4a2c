// The simulated ad network: initialisation and the key, load delays in real time, the outcomes
// of the settings as listener events, the overlay and the banner strip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/ui/button.h"

namespace {

namespace ads = engine::ads;

// 48 lower-case hex digits, a form initialise accepts. A string of 48 letters G is refused, so the
// length alone is not enough.
const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
constexpr float kFrame = 0.1f;

// Has no behaviour; it gives the listeners an owner whose lifetime decides whether they are still
// called.
class Recorder : public engine::component {};

class AdsSdkTest : public ::testing::Test {
protected:
    AdsSdkTest() {
        ads::settings s;
        // Short times keep the tests quick, and their order matters: a load takes 0.5 seconds, an
        // unused ad expires after 1 and a shown one runs for 2.
        s.load_seconds = 0.5f;
        s.ad_seconds = 2.0f;
        s.expiry_seconds = 1.0f;
        sdk = &ads::sdk::attach(w, s);
        owner = &w.create_object("Listener").add_component<Recorder>();
        // Each callback appends a word to events, so a test compares one list for both content and
        // order. Interstitial events carry the prefix "i." to keep the two kinds apart.
        sdk->set_rewarded_video_listener(*owner, {
            .loaded = [this](bool) { events.push_back("loaded"); },
            .failed_to_load = [this] { events.push_back("failed_to_load"); },
            .show_failed = [this] { events.push_back("show_failed"); },
            .shown = [this] { events.push_back("shown"); },
            .finished = [this](double, const std::string&) { events.push_back("finished"); },
            .closed = [this](bool done) { events.push_back(done ? "closed(finished)" : "closed"); },
            .expired = [this] { events.push_back("expired"); },
            .clicked = [this] { events.push_back("clicked"); },
        });
        // Show failures, clicks and expiries of interstitials have no callback here and therefore
        // leave no trace in events.
        sdk->set_interstitial_listener(*owner, {
            .loaded = [this](bool) { events.push_back("i.loaded"); },
            .failed_to_load = [this] { events.push_back("i.failed_to_load"); },
            .show_failed = {}, .shown = [this] { events.push_back("i.shown"); },
            .closed = [this] { events.push_back("i.closed"); }, .clicked = {}, .expired = {},
        });
    }
    // Adding 0.1f repeatedly does not give exact sums. The small margin keeps rounding from adding
    // a frame, so Run(0.6f) makes 6 steps and not 7.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) w.step(kFrame);
    }
    engine::world w;
    ads::sdk* sdk = nullptr;
    Recorder* owner = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdsSdkTest, WithoutAValidKeyNothingInitialisesAndOneLineSaysSo) {
    // Has to exist before the first initialise call to catch its message.
    engine::log_capture log;
    EXPECT_FALSE(sdk->initialise("", 131));
    EXPECT_FALSE(sdk->initialise(std::string(48, 'G'), 131));
    // Calls made after the failed initialisation must be harmless: no load, no show and no event.
    sdk->cache(ads::rewarded_video);
    EXPECT_FALSE(sdk->show(ads::rewarded_video));
    Run(2);
    EXPECT_FALSE(sdk->is_initialised());
    EXPECT_FALSE(sdk->is_loaded(ads::rewarded_video));
    EXPECT_TRUE(events.empty());
    // Two refused keys, a cache and a show together leave a single line, so the message is not
    // repeated for each call.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("CHALLENGE_RUN_ADS_KEY"));
}

TEST_F(AdsSdkTest, AutoCacheLoadsTheMaskAfterTheDelayInRealTimeAndEventsWaitForTheFrame) {
    w.time().set_time_scale(0);  // the game is paused: the network still runs
    bool initDone = false;
    // The callback receives a list of errors; an empty one means success.
    ASSERT_TRUE(sdk->initialise(kKey, ads::interstitial | ads::rewarded_video, [&](const auto& errors) {
        initDone = errors.empty();
    }));
    EXPECT_FALSE(initDone) << "delivered inside the call";
    // Enough frames for the initialisation callback but 0.1 seconds short of the load delay. The
    // two are separate steps.
    Run(0.4f);
    EXPECT_TRUE(initDone);
    EXPECT_FALSE(sdk->is_loaded(ads::rewarded_video));
    Run(0.2f);
    EXPECT_TRUE(sdk->is_loaded(ads::rewarded_video));
    EXPECT_TRUE(sdk->can_show(ads::interstitial, "default"));
    // The ad is loaded in both checks, so it is the placement name that decides.
    EXPECT_FALSE(sdk->can_show(ads::interstitial, "lobby"));
    EXPECT_FALSE(sdk->is_loaded(ads::banner)) << "banners load only when asked";
    // Both types finish loading after the same delay, and the interstitial is reported first.
    EXPECT_EQ(events, (std::vector<std::string>{"i.loaded", "loaded"}));
}

TEST_F(AdsSdkTest, WithoutAutoCacheOnlyACacheCallLoads) {
    // settings() gives access to the SDK's live settings. The change comes before initialise,
    // which would otherwise start loading.
    sdk->settings().auto_cache = false;
    sdk->initialise(kKey, 131);
    Run(1);
    EXPECT_FALSE(sdk->is_loaded(ads::rewarded_video));
    EXPECT_FALSE(sdk->is_auto_cache_enabled(ads::rewarded_video));
    sdk->cache(ads::rewarded_video);
    Run(0.6f);
    EXPECT_TRUE(sdk->is_loaded(ads::rewarded_video));
    // The cache call loads the type it names and leaves the others alone.
    EXPECT_FALSE(sdk->is_loaded(ads::interstitial));
}

TEST_F(AdsSdkTest, EachOutcomeGivesItsRewardedVideoEvents) {
    // The trailing "loaded" in most rows is the automatic reload after an ad was used up. no_fill
    // has a single failure, so a failed load is not retried within the 4.1 seconds, and
    // closed_early has no "finished".
    const struct {
        ads::outcome result;
        std::vector<std::string> expected;
    } cases[] = {
        {ads::outcome::fill, {"loaded", "shown", "finished", "closed(finished)", "loaded"}},
        {ads::outcome::no_fill, {"failed_to_load"}},
        {ads::outcome::show_failure, {"loaded", "show_failed", "loaded"}},
        {ads::outcome::expiry, {"loaded", "expired", "loaded", "expired", "loaded"}},
        {ads::outcome::closed_early, {"loaded", "shown", "closed", "loaded"}},
    };
    // Each case attaches a fresh SDK, which replaces (and frees) the fixture's one.
    const ads::settings base = sdk->settings();
    // The first attach below frees the SDK this pointed to, which is also why the settings were
    // copied out beforehand.
    sdk = nullptr;
    for (const auto& c : cases) {
        events.clear();
        ads::sdk& s = ads::sdk::attach(w, base);
        // A new SDK starts without listeners, so they are registered again for each case.
        s.set_rewarded_video_listener(*owner, {.loaded = [this](bool) { events.push_back("loaded"); },
                                               .failed_to_load = [this] { events.push_back("failed_to_load"); },
                                               .show_failed = [this] { events.push_back("show_failed"); },
                                               .shown = [this] { events.push_back("shown"); },
                                               .finished = [this](double, const std::string&) { events.push_back("finished"); },
                                               .closed = [this](bool d) { events.push_back(d ? "closed(finished)" : "closed"); },
                                               .expired = [this] { events.push_back("expired"); },
                                               .clicked = {}});
        // Set before initialise so that the first load already follows this outcome.
        s.settings().outcome = c.result;
        s.initialise(kKey, ads::rewarded_video);
        Run(0.6f);
        // The expiry case leaves its ad unused. It loads at about 0.5 seconds, expires at 1.5,
        // reloads at 2, expires at 3 and reloads at 3.5; the next expiry at 4.5 lies after the 4.1
        // seconds run here.
        if (c.result != ads::outcome::expiry) s.show(ads::rewarded_video);
        // Covers the 2 second ad and the 0.5 second reload after it, but ends before that reloaded
        // ad could produce more than its "loaded" event with the cases that show one early.
        Run(3.5f);
        EXPECT_EQ(events, c.expected) << static_cast<int>(c.result);
        EXPECT_EQ(s.showing(), 0);
    }
}

TEST_F(AdsSdkTest, TheOverlayStaysAcrossASceneLoadAndItsCloseControlEndsTheAdEarly) {
    w.register_scene("Other", [](engine::world&) {});
    sdk->initialise(kKey, 131);
    Run(0.6f);
    // Drops the load events so that the final comparison covers the show alone.
    events.clear();
    ASSERT_TRUE(sdk->show(ads::rewarded_video));
    EXPECT_FALSE(sdk->can_show(ads::interstitial, "default")) << "one full-screen ad at a time";
    EXPECT_FALSE(sdk->show(ads::interstitial));
    w.load_scene("Other");
    // The ad runs for 2 seconds, so it is still open when the new scene is checked.
    Run(0.5f);
    engine::object* overlay = w.find("AdOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->find_child("Card/AdTitle"), nullptr);
    // The first owner belonged to the scene that was left, and a listener is silent once its owner
    // is gone. A new owner in the loaded scene is needed to hear the close.
    sdk->set_rewarded_video_listener(w.create_object("Again").add_component<Recorder>(),
                                     {.loaded = {}, .failed_to_load = {}, .show_failed = {}, .shown = {},
                                      .finished = [this](double, const std::string&) { events.push_back("finished"); },
                                      .closed = [this](bool d) { events.push_back(d ? "closed(finished)" : "closed"); },
                                      .expired = {}, .clicked = {}});
    EXPECT_TRUE(engine::ui::click_by_name(w, "AdCloseButton"));
    Run(0.2f);
    // Closed after about half a second of 2, so no "finished" comes first and the close reports
    // false.
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(w.find("AdOverlay"), nullptr);
}

TEST_F(AdsSdkTest, WithoutClosingItselfTheFinishedAdWaitsForItsCloseControl) {
    sdk->settings().closes_itself = false;
    sdk->initialise(kKey, 131);
    Run(0.6f);
    events.clear();
    sdk->show(ads::interstitial);
    // Five times the length of the ad, so only the missing close keeps it on screen.
    Run(10);
    EXPECT_EQ(sdk->showing(), ads::interstitial);
    sdk->close_shown_ad();
    Run(0.1f);
    // The 0.1 seconds after closing are shorter than a load, so the automatic reload does not
    // appear in the list.
    EXPECT_EQ(events, (std::vector<std::string>{"i.shown", "i.closed"}));
}

TEST_F(AdsSdkTest, TheBannerShowsOnceLoadedAndHides) {
    sdk->initialise(kKey, 131);
    // Asked for before anything is loaded. The request is kept, and the banner appears by itself
    // once its load completes.
    sdk->show(ads::banner_bottom);
    Run(0.3f);
    EXPECT_FALSE(sdk->banner_visible());
    Run(0.3f);
    EXPECT_TRUE(sdk->banner_visible());
    ASSERT_NE(w.find("AdBanner"), nullptr);
    // Showing takes a position and hiding takes the general banner type. These are different
    // values, as the recorded "show 8" and "hide 4" confirm.
    sdk->hide(ads::banner);
    Run(0.1f);
    EXPECT_FALSE(sdk->banner_visible());
    EXPECT_EQ(w.find("AdBanner"), nullptr);
    // The record holds the calls made by the test, in order; the automatic loads of the other
    // types do not appear.
    EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"initialise 131", "show 8", "hide 4"}));
}

TEST_F(AdsSdkTest, AListenerWhoseOwnerIsGoneHearsNothing) {
    sdk->initialise(kKey, 131);
    // Destroyed while the loads are still under way, so their events come due with no owner left.
    owner->object().destroy();
    Run(1);
    // Shows that the load did complete, so the empty list means the event was withheld and not
    // that nothing happened.
    EXPECT_TRUE(sdk->is_loaded(ads::rewarded_video));
    EXPECT_TRUE(events.empty());
}

}  // namespace
