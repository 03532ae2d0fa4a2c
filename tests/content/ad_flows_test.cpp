// The ads on the real path: a course death brings up the restart panel, its skip offer plays a
// rewarded video, and the level reloads at the next checkpoint; the ad countdown screen stops
// time and ends with an interstitial that analytics records.

#include "ads/yandex.h"
#include "content/scenes/scenes.h"
#include "content/templates/ad_screens.h"
#include "content/templates/challenge_parts.h"
#include "content/templates/templates.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "obstacle/progress/SaveController.h"
#include "obstacle/progress/SavePoint.h"
#include "platform/ads/ads_sdk.h"
#include "platform/analytics/analytics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::vec3;

// Start hands this to the SDK settings as the app key before a scene loads.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
// Must agree with the number in the "savePointStepLevel-3" key that the first test writes and
// reads, since SaveController takes its level from here.
constexpr int kLevel = 3;

// The trigger volume is a child named "SavePoint" under the pose object, and the test relies on
// both names: the player is expected at the pose's position, and a used checkpoint is recognised
// by its switched-off child.
void AddCheckpoint(engine::world& w, int number, vec3 at) {
    engine::object& pose = w.create_object("Checkpoint" + std::to_string(number));
    pose.transform().set_position(at);
    w.create_object("arrowGreen", &pose);
    engine::object& volume = w.create_object("SavePoint", &pose);
    auto& box = volume.add_component<engine::box_collider>();
    box.size = {4, 3, 1};
    box.is_trigger = true;
    volume.add_component<SavePoint>().SaverNumber = number;
}

// Both the body and its child trigger carry the "Player" tag. Gravity is off because this course
// builds no floor of its own, so the player stays at the height where a test puts him.
engine::object& AddPlayer(engine::world& w) {
    engine::object& o = w.create_object("Player");
    o.set_tag("Player");
    auto& body = o.add_component<engine::rigid_body>();
    body.freeze_rotation = true;
    body.use_gravity = false;
    o.add_component<engine::capsule_collider>().center = {0, 1, 0};
    engine::object& trigger = w.create_object("PlayerTrigger", &o);
    trigger.set_tag("Player");
    trigger.add_component<engine::sphere_collider>().is_trigger = true;
    return o;
}

// A small course: two checkpoints 20 apart and a hazard between them, with the level's shell,
// its ads object, the in-level menu and the round-end panels with the skip offer.
void BuildCourse(engine::world& w) {
    // The round-end panels must exist before the skip button is added, because the lookup of
    // "RestartBlock" and its "Panel" is dereferenced without a check.
    content::add_persistent_services(w);
    content::add_ads_object(w);
    w.instantiate(content::demo_controls_template);
    content::AddRoundEndPanels(w);
    content::AddSkipOfferButton(w, *w.find("RestartBlock")->find_child("Panel"));
    w.create_object("SaveController").add_component<SaveController>().LevelNumber = kLevel;
    AddCheckpoint(w, 1, {0, 0, 0});
    AddCheckpoint(w, 2, {0, 0, 20});
    engine::object& hazard = w.create_object("Spikes");
    // With a depth of 1 around z = 8, the hazard lies clear of both checkpoints at 0 and 20, so
    // neither start position touches it.
    hazard.transform().set_position({0, 0, 8});
    auto& box = hazard.add_component<engine::box_collider>();
    box.size = {4, 3, 1};
    box.is_trigger = true;
    hazard.add_component<RestartOnTrigger>();
    AddPlayer(w);
}

class AdFlowsTest : public ContentTest {
protected:
    // The SDK is attached before the scene loads, so the scene's ads object finds these settings
    // in place. Loading takes 0.5 s and the run lasts 1 s, which leaves an ad ready when a test
    // begins. A failed ASSERT here leaves only this helper, not the test that called it.
    void Start(const char* scene) {
        engine::ads::settings s;
        s.app_key = kKey;
        s.load_seconds = 0.5f;
        s.ad_seconds = 2;
        engine::ads::sdk::attach(*w, s);
        ASSERT_TRUE(w->load_scene_now(scene));
        Run(1.0f);
    }
    engine::object& ThePlayer() { return *w->find("Player"); }
};

TEST_F(AdFlowsTest, ACourseDeathsSkipOfferPlaysAVideoAndTheLevelReloadsAtTheNextCheckpoint) {
    w->register_scene("SkipCourse", BuildCourse);
    // Stored before the scene loads, so that the level starts from checkpoint 1 and the skip has a
    // step to advance from.
    engine::preferences::of(*w).set_int("savePointStepLevel-3", 1);
    Start("SkipCourse");
    EXPECT_NEAR(ThePlayer().transform().position().z, 0, 0.01f) << "placed at checkpoint 1";

    engine::log_capture log;
    // Moves him straight into the trigger; the following half second lets physics report the
    // contact and the panel appear.
    ThePlayer().transform().set_position({0, 0, 8});  // into the spikes
    Run(0.5f);
    EXPECT_TRUE(log.contains("RestartBlock: shown"));

    ASSERT_TRUE(engine::ui::click_by_name(*w, "SkipLevelButton"));
    EXPECT_EQ(w->time().time_scale(), 0) << "the video pauses the game";
    EXPECT_EQ(engine::ads::sdk::of(*w).showing(), engine::ads::rewarded_video);
    // The video lasts 2 s, so 2.5 s sees it finish with half a second over. It has to end although
    // the time scale is 0, so its length cannot depend on scaled game time.
    Run(2.5f);
    EXPECT_TRUE(log.contains("RewardedVideo finished"));
    // The skip raises the stored step from 1 to 2 before the reload, and the reloaded level reads
    // it to place the player at z = 20.
    EXPECT_EQ(engine::preferences::of(*w).get_int("savePointStepLevel-3"), 2);
    EXPECT_EQ(w->time().time_scale(), 1);
    Run(2);
    EXPECT_EQ(w->active_scene_name(), "SkipCourse");
    EXPECT_NEAR(ThePlayer().transform().position().z, 20, 0.01f) << "placed at checkpoint 2 after the reload";
    // Checkpoint 1 lies behind the stored step, so its volume must stay off after the reload.
    EXPECT_FALSE(test_support::FindAny(*w, "Checkpoint1")->find_child("SavePoint")->active_self());
}

TEST_F(AdFlowsTest, TheCountdownScreenStopsTimeAndEndsWithAnInterstitialThatAnalyticsRecords) {
    w->register_scene("AdScreenLevel", [](engine::world& s) {
        content::add_persistent_services(s);
        content::add_ads_object(s);
        content::AddAdCountdownScreen(s);
    });
    Start("AdScreenLevel");
    // Puts the stored time 46 s behind the world's clock before the screen opens; with the clock
    // at 1 s the value is -45.
    yandex::ShortAdTime = w->time().time() - 46;
    engine::object* screen = test_support::FindAny(*w, "AdTimer");
    ASSERT_NE(screen, nullptr);
    screen->set_active(true);
    // No frame runs between the activation and this check, so time has to stop in the activation
    // itself.
    EXPECT_EQ(w->time().time_scale(), 0);
    Run(1.5f);
    EXPECT_EQ(test_support::FindAny(*w, "AdTimerNumber")->get_component<engine::ui::text>()->get(), "2");
    // The number reads 2 after 1.5 s, and at 3.2 s in total the screen must have closed. Time runs
    // again by then even though the interstitial is still showing, unlike during the rewarded
    // video.
    Run(1.7f);
    EXPECT_FALSE(screen->active_self());
    EXPECT_EQ(w->time().time_scale(), 1);
    EXPECT_EQ(engine::ads::sdk::of(*w).showing(), engine::ads::interstitial);
    Run(3);
    const auto& lines = engine::analytics::analytics::of(*w).lines();
    // Exactly one line shows that the ad was recorded once, and the ASSERT guards the index below.
    // The text is compared whole, so field order and spacing count too.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"event":"Show","ad_type":"Interstitial","network":"appodeal","placement":""})");
}

}  // namespace
}  // namespace content_test
