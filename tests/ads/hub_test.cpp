// The ads and pause hub: its 45 s gate, the pause and resume around a rewarded video, the skin
// request's 70 s gate, the checkpoint skip, and its use of the current scene's ads object.

#include "ads/AppodealAdsInterstitialManager.h"
#include "ads/AppodealAdsManager.h"
#include "ads/LevelSkipStore.h"
#include "ads/PausableCameraControl.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input_state.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

// Adds nothing of its own: the test looks only at the enabled flag, which the resume must switch
// back on.
class CameraRig : public engine::component, public PausableCameraControl {};

// A checkpoint store whose step and level the test sets directly, so the expected key and value
// are known.
class Store : public engine::component, public LevelSkipStore {
public:
    std::int32_t step = 0, level = 0;
    std::int32_t SkipFromStep() const override { return step; }
    std::int32_t SkipLevelKey() const override { return level; }
};

TEST_F(AdsTest, ThePacedGateIsStrictAtFortyFiveSecondsOfGameTime) {
    Build();
    Run(1);  // the interstitial has loaded
    // Exactly 45 s is still refused and 45.1 s passes. The last row comes after a shown ad and
    // checks that a short gap is refused again.
    const struct {
        float gap;
        bool passes;
    } cases[] = {{45.0f, false}, {45.1f, true}, {10.0f, false}};
    for (const auto& c : cases) {
        Sdk().clear_calls();
        // Moves the time stamp back instead of running the game for 45 s; early in a run this
        // makes it negative, which the gate must cope with.
        yandex::ShortAdTime = Now() - c.gap;
        const float before = yandex::ShortAdTime;
        EXPECT_EQ(Hub().CheckCanShowAdFromTimer(), c.passes) << c.gap;
        Hub().AnimatorShowSmallNew();
        // A refused request must leave the stamp alone, or repeated tries would keep pushing the
        // next ad away.
        EXPECT_EQ(yandex::ShortAdTime, c.passes ? Now() : before) << c.gap;
        EXPECT_EQ(Calls("show 3 default"), c.passes ? 1 : 0) << c.gap;
        // An ad lasts 2 s and the next load takes 0.5 s, so 3 s leave an interstitial ready for
        // the next row.
        Run(3);  // the ad plays out
    }
}

TEST_F(AdsTest, ThePacedRequestRestartsTheCurrentScenesManagerClockAfterASceneChange) {
    Build();
    w->load_scene("Other");
    Step(2);
    yandex::ShortAdTime = Now() - 46;
    RunUntilGameTime(3);
    // The hub persists across the scene change while the ads object belongs to its scene, so a
    // manager remembered from "Level" would be the wrong one here.
    auto* manager = Hub().SceneInterstitialManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->object().world(), w.get());
    Hub().AnimatorShowSmallNew();
    EXPECT_EQ(manager->ShortAdTime, Now());
    // The call only makes the request; whether the ad is showing is checked one step later.
    Step();
    EXPECT_TRUE(Sdk().showing() == engine::ads::interstitial);
}

TEST_F(AdsTest, WithoutAnAdsObjectThePacedRequestOnlyRestartsTheHubClock) {
    Build({}, false);
    // 46 s opens the 45 s gate without touching the stamp, so the missing ads object is the only
    // thing that keeps the ad away.
    RunUntilGameTime(46);
    Sdk().clear_calls();
    Hub().AnimatorShowSmallNew();
    EXPECT_EQ(yandex::ShortAdTime, Now());
    EXPECT_TRUE(Sdk().calls().empty());
}

// Each source stands for one case of the pause: playing, exempt, already muted, and on an inactive
// object. Only the first may change, and the resume must undo exactly that change.
TEST_F(AdsTest, ThePauseMutesExactlyTheUnmutedSourcesOnActiveObjectsButStepsAndTheResumeUnmutesThose) {
    engine::audio_source *music = nullptr, *steps = nullptr, *quiet = nullptr, *off = nullptr;
    CameraRig* rig = nullptr;
    Build([&](engine::world& s) {
        music = &s.create_object("Music").add_component<engine::audio_source>();
        steps = &s.create_object("StepsSound").add_component<engine::audio_source>();
        quiet = &s.create_object("Quiet").add_component<engine::audio_source>();
        quiet->mute = true;
        engine::object& hidden = s.create_object("Hidden");
        off = &hidden.add_component<engine::audio_source>();
        hidden.set_active(false);
        engine::object& camera = s.create_object("CameraControls");
        camera.set_tag("CameraControls");
        rig = &camera.add_component<CameraRig>();
    });
    Step();
    // The camera control is off and the cursor locked beforehand, so that the changes made by the
    // resume and the pause can be seen.
    rig->set_enabled(false);
    engine::input_state::of(*w).lock_state = engine::cursor_lock::locked;
    Hub().StopGame();
    EXPECT_EQ(w->time().time_scale(), 0);
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(steps->mute);
    EXPECT_FALSE(off->mute);
    EXPECT_EQ(engine::input_state::of(*w).lock_state, engine::cursor_lock::none);
    const float clock = Now();
    Run(2);
    EXPECT_EQ(Now(), clock) << "the clocks stand still while paused";

    // Set by hand, since no ad was shown here; the resume has to clear it.
    Hub().AdShowing = true;
    Hub().ContinueGameYandex();
    EXPECT_EQ(w->time().time_scale(), 1);
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(quiet->mute) << "muted before the pause, muted after it";
    EXPECT_FALSE(off->mute);
    EXPECT_TRUE(rig->enabled());
    EXPECT_FALSE(Hub().AdShowing);

    music->mute = true;  // muted by the player after the resume: a second resume leaves it
    Hub().ContinueGameYandex();
    EXPECT_TRUE(music->mute);
}

TEST_F(AdsTest, TheSkinRequestIsGatedForSeventySecondsAndARefusalChangesNothing) {
    Build();
    // Gives the rewarded video its 0.5 s to load; a request before that would show nothing.
    Run(1);
    Hub().SkinPlayerAdYandex("cap1", "wings1", "skin1");
    EXPECT_EQ(AppodealAdsManager::RewardTag, "skin");
    EXPECT_EQ(yandex::RewardAdTime, Now());
    EXPECT_EQ(Calls("show 128 default"), 1);
    Run(3);  // the video plays out and its reward is granted
    EXPECT_EQ(Prefs().get_string("ActualCapItem"), "cap1");
    EXPECT_EQ(AppodealAdsManager::RewardTag, "");

    // A tag from another request is put in place, so a refused skin request that still wrote its
    // own tag would be caught.
    AppodealAdsManager::RewardTag = "bigJump";
    // Exactly 70 s is refused, as the comparison is strict; the 70.1 s further down pass.
    yandex::RewardAdTime = Now() - 70;
    Hub().SkinPlayerAdYandex("cap2", "wings2", "skin2");
    EXPECT_EQ(AppodealAdsManager::RewardTag, "bigJump");
    EXPECT_EQ(Hub().ActualCap(), "cap1");
    // Still the one show from the first request, as the calls are not cleared in between.
    EXPECT_EQ(Calls("show 128 default"), 1);

    yandex::RewardAdTime = Now() - 70.1f;
    Hub().SkinPlayerAdYandex("cap2", "wings2", "skin2");
    EXPECT_EQ(AppodealAdsManager::RewardTag, "skin");
    EXPECT_EQ(Hub().ActualCap(), "cap2");
}

TEST_F(AdsTest, TheSkipStoresTheNextStepEvenPastTheLastCheckpointAndNothingWithoutAStore) {
    Store* store = nullptr;
    Build([&](engine::world& s) { store = &s.create_object("SaveController").add_component<Store>(); });
    store->level = 4;
    store->step = 9;
    Hub().RewardLevelSkipNew();
    // The level picks the key and the stored value is the step plus one: level 4 at step 9 gives
    // 10 under "savePointStepLevel-4".
    EXPECT_EQ(Prefs().get_int("savePointStepLevel-4"), 10);
    EXPECT_EQ(store->step, 9) << "the store's own step is not changed";

    w->load_scene("Other");
    Step(2);
    // "Other" has no store. Comparing all entries catches a write under any key, not just the
    // expected one.
    const auto before = Prefs().entries();
    Hub().RewardLevelSkipNew();
    EXPECT_EQ(Prefs().entries(), before);
}

}  // namespace
}  // namespace ads_test
