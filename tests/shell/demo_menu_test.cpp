// The in-level menu and cursor control: the menu key, forced-cursor mode, the fixed cursor of
// CursorPointerLock, the fail effect and restart, and the kit settings carried between levels.

#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "platform/render/directional_light.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/CursorPointerLock.h"
#include "shell/DemoMenu.h"
#include "shell/FrameRateCounter.h"
#include "shell/MusicManager.h"
#include "shell/SceneManagerCustom.h"
#include "shell/AdHooks.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

using engine::cursor_lock;

// Fixture that builds a small level around DemoMenu and drives it by keys or by direct calls. The
// tests then read the cursor from the input state and the panel, sounds and poses from the scene.
class DemoMenuTest : public ShellTest {
protected:
    /// A level: the services, the sound controller, a sun, a player and "DemoControls".
    void OpenLevel(bool touch = false, bool cursorPointerLock = false, bool cursorLock = false) {
        NewWorld();
        // Set before the level loads, since the player's mobile flag is taken from the device as
        // the level starts.
        engine::device::of(*w).set_touch(touch);
        // The flags are captured by value because the builder outlives this call: a restart or a
        // second load runs it again after OpenLevel has returned.
        w->register_scene("Level", [cursorPointerLock, cursorLock](engine::world& s) {
            AddServices(s);
            AddSoundController(s);
            s.create_object("Sun").add_component<engine::directional_light>();
            engine::object& player = s.create_object("Player");
            auto& p = player.add_component<Player>();
            p.PlayerBasicBody = &s.create_object("Body", &player);
            p.PlayerDetailsForDie = &s.create_object("DeathPose", &player);
            // The death pose starts hidden and the body shown; the fail effect has to swap the
            // two.
            p.PlayerDetailsForDie->set_active(false);
            s.create_object("RegularArea");
            engine::object& controls = s.create_object("DemoControls");
            auto& menu = controls.add_component<DemoMenu>();
            engine::object& panel = s.create_object("DemoMenuPanel", &controls);
            menu.demoMenuObject = &panel;
            // Works only because "RegularArea" was created a few lines earlier.
            menu.regularArea = s.find("RegularArea");
            controls.add_component<engine::ui::text>();
            // Starts switched off; the menu's frame rate setting is what turns it on.
            controls.add_component<FrameRateCounter>().set_enabled(false);
            if (cursorPointerLock) s.create_object("CursorLock").add_component<CursorPointerLock>().CursorLock = cursorLock;
        });
        ASSERT_TRUE(w->load_scene_now("Level"));
        // Lets the components start, so a test begins with the cursor state the menu has chosen.
        Step();
    }
    engine::input_state& In() { return engine::input_state::of(*w); }
    // Looked up anew each time, because a restart replaces the menu.
    DemoMenu& Menu() { return *w->find("DemoControls")->get_component<DemoMenu>(); }
    bool PanelShown() { return FindAny(*w, "DemoMenuPanel")->active_self(); }
    void Press(engine::key_code k) {
        // A new input frame opens before each change, so press and release fall into separate
        // frames and each gets a Step in which the level can see it.
        In().begin_frame();
        In().key_down(k);
        Step();
        In().begin_frame();
        In().key_up(k);
        Step();
    }
    void LeftClick() { Press(engine::key_code::mouse0); }
};

TEST_F(DemoMenuTest, MenuKeyShowsAndHidesThePanelAndFreesTheCursorOnDesktop) {
    OpenLevel();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(In().lock_state, cursor_lock::locked) << "the menu starts hidden, cursor held for mouse look";
    Press(engine::key_code::c);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(In().lock_state, cursor_lock::none);
    EXPECT_TRUE(In().cursor_visible) << "an open menu shows the cursor";
    // On a closed menu a click may take the cursor back; on an open one it must not, or the panel
    // could not be used.
    LeftClick();
    EXPECT_EQ(In().lock_state, cursor_lock::none) << "clicks on the open menu keep the cursor free";
    Press(engine::key_code::c);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(In().lock_state, cursor_lock::locked);
    EXPECT_FALSE(In().cursor_visible) << "held for mouse look again";
}

TEST_F(DemoMenuTest, OnATouchDeviceTheMenuNeverTouchesTheCursor) {
    OpenLevel(true);
    ASSERT_TRUE(Player::_isMobile);
    // A value the menu sets neither when it opens nor when it closes, so any write to the cursor
    // would show.
    In().lock_state = cursor_lock::confined;
    Press(engine::key_code::c);
    EXPECT_TRUE(PanelShown());
    Menu().SetMenuEnabled(false);
    EXPECT_FALSE(PanelShown());
    LeftClick();
    EXPECT_EQ(In().lock_state, cursor_lock::confined);
}

TEST_F(DemoMenuTest, ForcedCursorStaysFreeUntilReleasedThenTheNextClickLocks) {
    OpenLevel();
    Menu().ForceShowCursor();
    // The same click that locks the cursor at the end of this test has no effect while the forced
    // mode is on.
    LeftClick();
    EXPECT_EQ(In().lock_state, cursor_lock::none);
    EXPECT_TRUE(In().cursor_visible);

    Menu().DisableForceShowCursor();
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
    // Letting go leads to an intermediate state, confined and hidden. Locking waits for the next
    // click.
    EXPECT_EQ(In().lock_state, cursor_lock::confined);
    EXPECT_FALSE(In().cursor_visible);
    LeftClick();
    EXPECT_EQ(In().lock_state, cursor_lock::locked);
}

TEST_F(DemoMenuTest, CursorPointerLockImposesItsStateEveryPhysicsStep) {
    for (bool lock : {false, true}) {
        SCOPED_TRACE(lock);
        OpenLevel(false, true, lock);
        // Clears the flag and changes the cursor, so the values checked after the Step must have
        // been put back by CursorPointerLock.
        Menu().DisableForceShowCursor();
        Step();
        // The flag is set even when the cursor is locked: it keeps the menu's own click handling
        // away from the state imposed here.
        EXPECT_TRUE(DemoMenu::ForceNotHideCursor);
        EXPECT_EQ(In().lock_state, lock ? cursor_lock::locked : cursor_lock::none);
        EXPECT_EQ(In().cursor_visible, !lock);
        LeftClick();
        EXPECT_EQ(In().lock_state, lock ? cursor_lock::locked : cursor_lock::none) << "a click never relocks";
    }
}

TEST_F(DemoMenuTest, FailEffectPlaysOneFailSoundShowsTheDeathPoseAndLoadsNothing) {
    OpenLevel();
    // Despite its name, this call plays the fail effect and leaves the level loaded.
    // RestartGameFun is the one that reloads.
    Menu().RestartScene();
    // Adds two booleans: one of the two sounds is picked at random, and exactly one may play.
    EXPECT_EQ(SoundSource(*w, "FailSound")->is_playing() + SoundSource(*w, "FailSound2")->is_playing(), 1);
    EXPECT_TRUE(FindAny(*w, "DeathPose")->active_self());
    EXPECT_FALSE(FindAny(*w, "Body")->active_self());
    // About two seconds at 30 steps a second, long enough for a delayed reload to show up.
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "Level");
    EXPECT_EQ(CountNamed(*w, "DemoControls"), 1);
}

TEST_F(DemoMenuTest, RestartReloadsTheLevelBehindTheFader) {
    OpenLevel();
    // The reloaded level has the same name, so only a handle to the old menu, which turns false
    // once that menu is destroyed, proves that a reload took place.
    engine::handle<DemoMenu> before(Menu());
    Menu().RestartGameFun();
    // The fade is requested within the call; the load itself comes later, during Settle.
    EXPECT_TRUE(Fader()->consume_trigger("begin"));
    Settle();
    EXPECT_FALSE(before) << "a fresh copy of the level";
    EXPECT_EQ(w->active_scene_name(), "Level");
    EXPECT_EQ(CountNamed(*w, "DemoControls"), 1);
}

// The ads stand in for themselves here: the shell sees them only through its hooks.
struct FakeAds : engine::component, PacedAdHub, InterstitialRequests {
    // Switched by the test to act as an ad that covers the screen.
    bool showing = false;
    // Keeps the time passed with each request, in order, so a test can check how many were made
    // and with what delay.
    std::vector<float> requests;
    void AnimatorShowSmallNew() override {}
    bool IsAdShowing() const override { return showing; }
    void ShowInterstitial(float timeToShow) override { requests.push_back(timeToShow); }
};

TEST_F(DemoMenuTest, AnAdOnScreenHoldsThePanelAndTheRestartAsksTheScenesAdsFirst) {
    OpenLevel();
    engine::object& hubObject = w->create_object("Yandex");
    hubObject.set_tag("yandex");
    // One fake type plays both parts, the hub here and the scene's own ads further down; each
    // instance records its own requests.
    auto& hub = hubObject.add_component<FakeAds>();
    hub.showing = true;
    // The key press is dropped while the ad shows, not kept for later, so the panel needs a new
    // press once the ad is gone.
    Press(engine::key_code::c);
    EXPECT_FALSE(PanelShown());
    hub.showing = false;
    Press(engine::key_code::c);
    EXPECT_TRUE(PanelShown());

    auto& ads = w->create_object("AppodealAdsManager").add_component<FakeAds>();
    Menu().RestartGameFun();
    // Exactly one request, with no delay, and it goes to the scene's ads. The hub must receive
    // none while they are present.
    EXPECT_EQ(ads.requests, std::vector<float>{0});
    EXPECT_TRUE(hub.requests.empty());
}

TEST_F(DemoMenuTest, ShadowsAndPresetCarryIntoTheNextLevel) {
    OpenLevel();
    Menu().SetShadowsEnabled(false);
    EXPECT_FALSE(w->find("Sun")->get_component<engine::directional_light>()->shadows());
    // Choosing a preset also sets off the fail effect, hence the sound, but it leaves the current
    // area alone.
    Menu().OnControllerPresetChosen(4);
    EXPECT_EQ(SoundSource(*w, "FailSound")->is_playing() + SoundSource(*w, "FailSound2")->is_playing(), 1);
    EXPECT_TRUE(w->find("RegularArea")) << "the preset takes effect when a menu next starts";

    // The builder makes a new sun and a visible area, so what is checked next can only come from
    // settings that outlived the first level.
    ASSERT_TRUE(w->load_scene_now("Level"));
    Step();
    EXPECT_FALSE(w->find("Sun")->get_component<engine::directional_light>()->shadows());
    EXPECT_EQ(FindAny(*w, "RegularArea")->active_self(), false);
    Menu().SetShadowsEnabled(true);
    EXPECT_TRUE(w->find("Sun")->get_component<engine::directional_light>()->shadows());
}

TEST_F(DemoMenuTest, FrameRateCounterShowsTheRateWhileSwitchedOn) {
    OpenLevel();
    auto& label = *w->find("DemoControls")->get_component<engine::ui::text>();
    // Thirty steps with the counter off must leave the label untouched.
    Step(30);
    EXPECT_EQ(label.get(), "");
    Menu().SetFrameRateEnabled(true);
    // Thirty steps make one second, enough for the counter to write its first figure.
    Step(30);
    EXPECT_EQ(label.get(), "FPS: 30");
    // Switching off clears the label at once, without a Step, so no old figure stays on screen.
    Menu().SetFrameRateEnabled(false);
    EXPECT_EQ(label.get(), "");
}

}  // namespace
}  // namespace shell_test
