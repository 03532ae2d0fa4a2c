// The rewarded power-ups in the player sandbox: the first use free, later ones for a finished
// rewarded video, their run times, and what they change on the player.

#include <gtest/gtest.h>

#include <memory>

#include "ads/AppodealAdsManager.h"
#include "content/register.h"
#include "platform/ads/ads_sdk.h"
#include "platform/anim/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/BigJumpController.h"
#include "player/ShrekController.h"
#include "tests/support/game_test.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

class PowerUpsTest : public test_support::GameTest {
protected:
    // Builds a fresh world and loads the scene, like a new start of the game that keeps its stored
    // strings. A failed ASSERT_TRUE leaves only this function, not the calling test.
    void Load(engine::ads::outcome result = engine::ads::outcome::fill) {
        std::map<std::string, engine::preferences::value, std::less<>> kept;
        // The first call has no world yet. Later ones copy the entries out before NewWorld()
        // replaces the world they belong to.
        if (w) kept = engine::preferences::of(*w).entries();
        NewWorld(1);
        // Only string values are carried over, which is enough for the spent free use:
        // "bigJumpWasPressed" is stored as the string "true".
        for (const auto& [key, value] : kept)
            if (const std::string* s = std::get_if<std::string>(&value)) engine::preferences::of(*w).set_string(key, *s);
        engine::ads::settings s;
        s.app_key = kKey;
        s.load_seconds = 0.5f;
        s.ad_seconds = 2;
        s.outcome = result;
        engine::ads::sdk::attach(*w, s);
        content::register_content(*w);
        ASSERT_TRUE(w->load_scene_now("PlayerTest"));
        // Longer than the 0.5 s an ad takes to load, so a video can be ready when a test presses a
        // button.
        Run(1);
    }
    void Press(const char* button) { ASSERT_TRUE(engine::ui::click_by_name(*w, button)); }
    float Gravity() { return w->find("Player")->get_component<AdvancedWalkerController>()->gravity; }
    BigJumpController& Jump() { return *w->find_component<BigJumpController>(); }
    ShrekController& Shrek() { return *w->find_component<ShrekController>(); }
    int Videos() {
        // The call list belongs to the current world's SDK, so the count starts again after a
        // Load().
        const auto& calls = engine::ads::sdk::of(*w).calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "show 128 default"));
    }
    /// Whether the object at `path` under the root "PowerUpsCanvas" or "Player" is shown.
    bool Shows(std::string path) {
        // The first slash parts the root's name from the path below it. An absent root or child
        // counts as not shown, and so does one hidden by an inactive parent.
        const auto slash = path.find('/');
        engine::object* root = w->find(path.substr(0, slash));
        engine::object* o = root ? root->find_child(path.substr(slash + 1)) : nullptr;
        return o && o->active_in_hierarchy();
    }
};

TEST_F(PowerUpsTest, TheFirstBigJumpIsFreeLaterOnesComeWithAFinishedVideoAndEachLastsThirtySeconds) {
    Load();
    EXPECT_EQ(Gravity(), 30);
    EXPECT_TRUE(Shows("PowerUpsCanvas/BigJumpButton/FreeMark"));
    EXPECT_FALSE(Shows("PowerUpsCanvas/BigJumpButton/VideoIcon"));

    Press("BigJumpButton");
    EXPECT_EQ(Gravity(), BigJumpController::PowerUpGravity);
    EXPECT_EQ(Videos(), 0);
    EXPECT_EQ(engine::preferences::of(*w).get_string("bigJumpWasPressed"), "true");
    EXPECT_FALSE(Shows("PowerUpsCanvas/BigJumpButton/FreeMark"));
    EXPECT_TRUE(Shows("PowerUpsCanvas/BigJumpButton/VideoIcon"));
    EXPECT_TRUE(Shows("Player/SpringParticles"));

    Run(10);
    Press("BigJumpButton");  // running: no ad, no extra time
    EXPECT_EQ(Videos(), 0);
    // This makes 29.8 s since the first press, and the 0.3 s below pass the end at 30 s. Had the
    // second press added time, the gravity would still be changed there.
    Run(19.8f);
    EXPECT_EQ(Gravity(), BigJumpController::PowerUpGravity);
    Run(0.3f);
    EXPECT_EQ(Gravity(), 30);
    EXPECT_FALSE(Shows("Player/SpringParticles"));

    Press("BigJumpButton");
    EXPECT_EQ(Videos(), 1);
    EXPECT_EQ(AppodealAdsManager::RewardTag, "bigJump");
    EXPECT_EQ(Gravity(), 30) << "not before the video has finished";
    Run(2.5f);
    EXPECT_EQ(Gravity(), BigJumpController::PowerUpGravity);
    Run(30.5f);
    EXPECT_EQ(Gravity(), 30) << "back to the scene's gravity after a video's jump too";
}

TEST_F(PowerUpsTest, TheModelPowerUpSwitchesTheAnimatorAtOnceTheModelsLaterAndBackAfterTwoMinutes) {
    Load();
    AnimationControl& control = *w->find("Player")->get_component<AnimationControl>();
    engine::animator* own = control.animator.get();
    Press("ShrekButton");
    EXPECT_NE(control.animator.get(), own);
    // The argument true includes inactive objects, which is needed because the model itself is
    // still hidden at this point.
    EXPECT_EQ(control.animator.get(), Shrek().Shrek->get_component_in_children<engine::animator>(true));
    Run(0.25f);
    EXPECT_FALSE(Shrek().Shrek->active_self());
    Run(0.1f);
    EXPECT_TRUE(Shrek().Shrek->active_self());
    EXPECT_FALSE(Shrek().BasicPlayer->active_self());
    // Adds up to 119.65 s since the press, just short of two minutes; the next 0.5 s pass them.
    Run(119.3f);
    EXPECT_TRUE(Shrek().shrekActive);
    Run(0.5f);
    EXPECT_FALSE(Shrek().shrekActive);
    EXPECT_TRUE(Shrek().BasicPlayer->active_self());
    EXPECT_FALSE(Shrek().Shrek->active_self());
    EXPECT_EQ(control.animator.get(), own);
}

TEST_F(PowerUpsTest, AfterTheFreeUseANewSceneAsksForAVideoAndOneClosedEarlyStartsNothing) {
    Load();
    Press("ShrekButton");
    // The free use was spent in the world before; its flag survives the reload, so this scene has
    // to ask for a video.
    Load(engine::ads::outcome::closed_early);
    EXPECT_FALSE(Shows("PowerUpsCanvas/ShrekButton/FreeMark"));
    EXPECT_TRUE(Shows("PowerUpsCanvas/ShrekButton/VideoIcon"));
    Press("ShrekButton");
    EXPECT_EQ(Videos(), 1);
    // Outlasts the 2 s video, so a reward would have arrived by now; the time scale of 1 shows
    // that the game is not left paused.
    Run(3);
    EXPECT_FALSE(Shrek().shrekActive);
    EXPECT_EQ(w->time().time_scale(), 1);
}

}  // namespace
