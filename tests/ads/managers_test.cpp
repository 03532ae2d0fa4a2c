// The ads managers of a scene: the interstitial's 70 s rule and its analytics, the banner 8 s
// after the scene starts, the rewarded request with its pause and resume, the grants by the
// reward tag, and a run without an application key.

#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "ads/AppodealAdsRewardedManager.h"
#include "ads/LevelSkipStore.h"
#include "ads/PowerUpReward.h"
#include "ads/SkinRewardReceiver.h"
#include "platform/analytics/analytics.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

// Counts its grants instead of setting a flag, so a reward given twice for one video shows up.
class PowerUp : public engine::component, public PowerUpReward {
public:
    std::string name;
    int granted = 0;
    std::string_view RewardName() const override { return name; }
    void GetReward() override { ++granted; }
};

// Keeps the three names as one string. The slashes make it non-empty even when all the names are
// empty, so an empty string means that no skin was granted.
class Shop : public engine::component, public SkinRewardReceiver {
public:
    std::string granted;
    void GrantSkinReward(const std::string& cap, const std::string& wings, const std::string& skin) override {
        granted = cap + "/" + wings + "/" + skin;
    }
};

// Step 2 of level 5: a skip must store 3 under "savePointStepLevel-5".
class Store : public engine::component, public LevelSkipStore {
public:
    std::int32_t SkipFromStep() const override { return 2; }
    std::int32_t SkipLevelKey() const override { return 5; }
};

// Looks the manager up anew at each call, so after a scene load it gives the one of the current
// scene. The world must hold the ads object, because the result is dereferenced unchecked.
AppodealAdsInterstitialManager& Interstitials(engine::world& w) {
    return *w.find("AppodealAdsManager")->get_component<AppodealAdsInterstitialManager>();
}
AppodealAdsRewardedManager& Rewarded(engine::world& w) {
    return *w.find("AppodealAdsManager")->get_component<AppodealAdsRewardedManager>();
}

// The rule is tested from both sides of 70 s, first counted from the scene start and then from the
// manager's last request.
TEST_F(AdsTest, TheInterstitialManagerWaitsSeventySecondsFromTheSceneStartOrItsLastStep) {
    Build();
    RunUntilGameTime(69.9f);
    Sdk().clear_calls();
    // Both arguments are refused alike at 69.9 s: the value passed in does not get round the wait.
    Interstitials(*w).ShowInterstitial(15);  // a checkpoint
    Interstitials(*w).ShowInterstitial(0);   // the menu's restart
    EXPECT_TRUE(Sdk().calls().empty());
    RunUntilGameTime(70.05f);
    Interstitials(*w).ShowInterstitial(15);
    EXPECT_EQ(Calls("show 3 default"), 1);
    EXPECT_EQ(Interstitials(*w).ShortAdTime, Now());
    // Lets the 2 s ad end and the next one load, so that the refusal below comes from the clock
    // and not from a lack of ads.
    Run(3);
    Sdk().clear_calls();
    Interstitials(*w).ShowInterstitial(0);
    EXPECT_TRUE(Sdk().calls().empty()) << "within 70 s of the last step";
    EXPECT_EQ(yandex::ShortAdTime, 0) << "a manager's own request leaves the hub clock";
}

// Every outcome must give exactly one analytics line and end with the game running at normal
// speed, including the one where no ad was ever loaded.
TEST_F(AdsTest, InterstitialShowsAndFailuresReachAnalytics) {
    const struct {
        engine::ads::outcome result;
        std::vector<std::string> lines;
    } cases[] = {
        {engine::ads::outcome::fill, {"Show"}},
        {engine::ads::outcome::show_failure, {"FailedShow"}},
        {engine::ads::outcome::no_fill, {"FailedShow"}},  // the load at the scene's start fails
    };
    for (const auto& c : cases) {
        settings.outcome = c.result;
        Build();
        // Starts from a scale other than 1; otherwise the last check would hold even if no end
        // event resumed the game.
        w->time().set_time_scale(0.5f);
        Run(1);
        Interstitials(*w).ShowInterstitialWithoutCheckTime();
        Run(3);
        std::vector<std::string> events;
        for (const auto& line : engine::analytics::analytics::of(*w).lines()) {
            EXPECT_NE(line.find(R"("ad_type":"Interstitial")"), std::string::npos) << line;
            EXPECT_NE(line.find(R"("network":"appodeal")"), std::string::npos) << line;
            EXPECT_NE(line.find(R"("placement":"")"), std::string::npos) << line;
            // Any line that is not a "Show" is recorded as "FailedShow", so the comparison below
            // checks the number of lines as well as their kind.
            events.push_back(line.find(R"("event":"Show")") != std::string::npos ? "Show" : "FailedShow");
        }
        EXPECT_EQ(events, c.lines) << static_cast<int>(c.result);
        EXPECT_EQ(w->time().time_scale(), 1) << "every end event resumes";
    }
}

TEST_F(AdsTest, TheBannerShowsEightSecondsOfGameTimeAfterTheSceneStartsAndAPauseDelaysIt) {
    Build();
    RunUntilGameTime(7.9f);
    EXPECT_EQ(Calls("show 8"), 0);
    w->time().set_time_scale(0);
    // 7.9 s of play plus these 5 s would be past 8 s on an unscaled clock, yet the banner must
    // still wait.
    Run(5);
    EXPECT_EQ(Calls("show 8"), 0);
    w->time().set_time_scale(1);
    RunUntilGameTime(8.05f);
    // One more frame, for the banner's timer to act on the time just reached.
    Step();
    EXPECT_EQ(Calls("show 8"), 1);
    Run(1);
    EXPECT_TRUE(Sdk().banner_visible());
}

TEST_F(AdsTest, ARewardedVideoPausesAndItsEndResumesGrantingWhatTheTagNamesOnce) {
    PowerUp *shrek = nullptr, *jump = nullptr;
    Shop* shop = nullptr;
    Build([&](engine::world& s) {
        shrek = &s.create_object("ShrekButton").add_component<PowerUp>();
        shrek->name = "shrek";
        jump = &s.create_object("JumpButton").add_component<PowerUp>();
        jump->name = "bigJump";
        shop = &s.create_object("Shop").add_component<Shop>();
    });
    Run(1);
    // The counts are running totals over all rows: "bigJump" expects one shrek because the first
    // row granted it. Likewise the skin stays granted in the last row.
    const struct {
        const char* tag;
        int shreks, jumps;
        bool skin;
    } cases[] = {{"shrek", 1, 0, false}, {"bigJump", 1, 1, false}, {"", 1, 1, false}, {"skin", 1, 1, true}, {"other", 1, 1, true}};
    for (const auto& c : cases) {
        AppodealAdsManager::RewardTag = c.tag;
        Rewarded(*w).ShowRewardedVideo();
        // The pause takes hold within the request itself, before any frame runs.
        EXPECT_EQ(w->time().time_scale(), 0) << c.tag;
        Run(3);
        EXPECT_EQ(w->time().time_scale(), 1) << c.tag;
        EXPECT_EQ(shrek->granted, c.shreks) << c.tag;
        EXPECT_EQ(jump->granted, c.jumps) << c.tag;
        EXPECT_EQ(!shop->granted.empty(), c.skin) << c.tag;
        // The tag is cleared even for "other", which no receiver answers to, so it cannot carry
        // over to a later video.
        EXPECT_EQ(AppodealAdsManager::RewardTag, "") << c.tag;
        Run(1);  // the next video loads
    }
    // The tag was cleared when its reward was granted: an untagged video grants nothing more.
    Rewarded(*w).ShowRewardedVideo();
    Run(3);
    EXPECT_EQ(jump->granted, 1);
}

TEST_F(AdsTest, AFinishedSkipVideoStoresTheNextStepAndFadeReloadsTheLevel) {
    Build([](engine::world& s) { s.create_object("SaveController").add_component<Store>(); });
    Run(1);
    // The old address is only compared, never followed: the object behind it is gone once the
    // level has been loaded again.
    engine::object* marker = w->find("SaveController");
    AppodealAdsManager::RewardTag = "skip";
    Rewarded(*w).ShowRewardedVideo();
    // Past the 2 s video, so the step is already stored here; the 2 s that follow leave time for
    // the fade and the reload.
    Run(2.5f);
    EXPECT_EQ(Prefs().get_int("savePointStepLevel-5"), 3);
    Run(2);
    EXPECT_EQ(w->active_scene_name(), "Level");
    EXPECT_NE(w->find("SaveController"), marker) << "the level was loaded again";
}

TEST_F(AdsTest, AVideoThatDoesNotFinishGrantsNothingAndEveryEndResumes) {
    // Covers a video closed early, one that fails to show, and one that expires unseen after
    // loading.
    for (auto result : {engine::ads::outcome::closed_early, engine::ads::outcome::show_failure,
                        engine::ads::outcome::expiry}) {
        settings.outcome = result;
        PowerUp* jump = nullptr;
        Build([&](engine::world& s) {
            jump = &s.create_object("JumpButton").add_component<PowerUp>();
            jump->name = "bigJump";
        });
        // Just past the 0.5 s load and well before the expiry, which comes 1 s after loading. In
        // the expiry case the pause therefore begins while the video is still good.
        Run(0.6f);
        AppodealAdsManager::RewardTag = "bigJump";
        if (result == engine::ads::outcome::expiry)
            Hub().StopGame();  // paused while the loaded video expires
        else
            Rewarded(*w).ShowRewardedVideo();
        Run(3);
        EXPECT_EQ(jump->granted, 0) << static_cast<int>(result);
        EXPECT_EQ(w->time().time_scale(), 1) << static_cast<int>(result);
        // Unlike a finished video, an unfinished one keeps the tag, so a repeated request still
        // knows which reward it is for.
        EXPECT_EQ(AppodealAdsManager::RewardTag, "bigJump") << "kept for the next try";
    }
}

TEST_F(AdsTest, WithAutoCachingOnARequestForAVideoNotLoadedDoesNothing) {
    Build();
    // Asked for at once, before the 0.5 s load is over. The game must not pause, since no video
    // would come to end that pause.
    Rewarded(*w).ShowRewardedVideo();  // nothing has loaded yet
    EXPECT_EQ(w->time().time_scale(), 1);
    EXPECT_EQ(Calls("show 128 default"), 0);
}

// With auto caching off the request itself starts the load and pauses meanwhile. The three rows
// are the ways out of that wait: the video arrives, the load fails, or the wait runs out.
TEST_F(AdsTest, WithoutAutoCachingARequestWaitsPausedForItsVideoAndNeverStaysPaused) {
    const struct {
        engine::ads::outcome result;
        float loadSeconds;
        bool shown;
    } cases[] = {{engine::ads::outcome::fill, 0.5f, true},
                 {engine::ads::outcome::no_fill, 0.5f, false},
                 {engine::ads::outcome::fill, 60, false}};  // never answers in time
    for (const auto& c : cases) {
        settings.auto_cache = false;
        settings.outcome = c.result;
        settings.load_seconds = c.loadSeconds;
        Build();
        Run(1);
        Rewarded(*w).ShowRewardedVideo();
        EXPECT_EQ(w->time().time_scale(), 0);
        EXPECT_EQ(Calls("cache 128"), 1);
        // Past the 0.5 s load but within the 2 s the video plays, so a video that did load is on
        // screen now.
        Run(0.8f);
        EXPECT_EQ(Sdk().showing() == engine::ads::rewarded_video, c.shown);
        // One second beyond the manager's own limit, by which time the 60 s load must have been
        // given up.
        Run(AppodealAdsRewardedManager::LoadWaitSeconds + 1);
        EXPECT_EQ(w->time().time_scale(), 1) << c.loadSeconds;
        EXPECT_FALSE(Rewarded(*w).IsWaitingForLoad());
    }
}

TEST_F(AdsTest, WithoutAKeyTheAdsSayOnceThatTheyAreOffAndTheGamePlaysOn) {
    settings.app_key.clear();
    // Created before the world is built, so a message written while the first scene starts is
    // counted too.
    engine::log_capture log;
    Build();
    Run(1);
    w->load_scene("Other");
    // Longer than the banner's 8 s delay, so its attempt without a key is covered as well.
    Run(10);
    AppodealAdsManager::RewardTag = "skip";
    Rewarded(*w).ShowRewardedVideo();
    Interstitials(*w).ShowInterstitial(0);
    // One message for two scenes and several requests: it must not be repeated by each new ads
    // object.
    EXPECT_EQ(log.count("ads:"), 1);
    EXPECT_EQ(w->time().time_scale(), 1);
    EXPECT_FALSE(Sdk().banner_visible());
}

}  // namespace
}  // namespace ads_test
