// The in-level menu on a real level: it gives way to the round-end panel, which never stacks with
// it, and touch devices open it with an on-screen button. The touch controls take a finger held
// through the intro.

#include "platform/input/input_state.h"
#include "platform/kit/floating_joystick.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Boots a level, sends it key presses, taps or raw finger events, and then reads which named
// objects are active or how far the player and camera moved. Menu tests go through Open, which
// runs past the intro and leaves the active player in the shared pointer, so a test can end the
// round directly. Finger tests load the level themselves, because the finger has to go down while
// the intro still plays. They feed input frame by frame: begin_frame, then the touch event, then
// Step.
class LevelMenu : public ContentTest {
protected:
    void Open(const char* scene, bool touch = false) {
        // A test may call Open again after NewWorld, so the player of the previous world is
        // dropped before the search below, which keeps a non-null value unless it meets an active
        // one.
        player = nullptr;
        Boot("en", 0, touch);
        ASSERT_TRUE(w->load_scene_now(scene));
        w->run_for(8.0f, kFrame);  // past the intro
        // The first player found is taken whatever its state, and an active one found later
        // replaces it. With a hidden A followed by an active B the result is B; with A alone it is
        // A.
        for (Player* p : w->find_components<Player>(true))  // the cookie test's player stays hidden
            if (!player || p->object().active_in_hierarchy()) player = p;
        ASSERT_NE(player, nullptr);
    }
    // An object that does not exist counts as not shown, just like an inactive one.
    bool Shown(const char* name, const char* child = nullptr) {
        engine::object* o = w->find(name);
        if (o && child) o = o->find_child(child);
        return o && o->active_in_hierarchy();
    }
    Player* player = nullptr;
};

TEST_F(LevelMenu, LosingWithTheMenuOpenLeavesOnlyTheRestartPanelAndTheMenuStaysShut) {
    Open("GreenRedLight");
    Press('c');
    ASSERT_TRUE(Shown("DemoMenuPanel"));

    player->ShowDieEffectGreenLight();
    w->run_for(1.0f, kFrame);
    EXPECT_TRUE(Shown("RestartBlock", "Panel"));
    EXPECT_FALSE(Shown("DemoMenuPanel")) << "the menu stacks with the restart panel";
    EXPECT_FALSE(Shown("WinBlock", "Panel"));
    EXPECT_EQ(engine::input_state::of(*w).lock_state, engine::cursor_lock::none) << "the panel's buttons need the cursor";

    // The menu is closed by now, so this press would open it if the key still worked after the
    // loss.
    Press('c');
    EXPECT_FALSE(Shown("DemoMenuPanel")) << "the menu key opens the menu over the restart panel";
    EXPECT_TRUE(Shown("RestartBlock", "Panel"));
}

TEST_F(LevelMenu, OnATouchDeviceTheMenuButtonOpensTheMenuAndHidesWithTheRoundsEnd) {
    for (const char* scene : {"GreenRedLight", "Rooms", "CyclesTests", "CookieGame", "GlassesPlatforms"}) {
        SCOPED_TRACE(scene);
        NewWorld();
        Open(scene, true);
        ASSERT_TRUE(Shown("MenuButton"));
        Tap("MenuButton");
        EXPECT_TRUE(Shown("DemoMenuPanel"));
        Tap("ResumeButton");
        EXPECT_FALSE(Shown("DemoMenuPanel"));

        // Ends the round at once in all five scenes, not only on the red-light field.
        player->ShowDieEffectGreenLight();
        w->run_for(1.0f, kFrame);
        EXPECT_FALSE(Shown("MenuButton")) << "the menu button stays over the restart panel";
    }
    NewWorld();
    Open("GreenRedLight");
    EXPECT_FALSE(Shown("MenuButton")) << "the desktop has the key";
}

TEST_F(LevelMenu, AFingerHeldOnTheStickThroughTheIntroMovesThePlayerWhenItEnds) {
    Boot("en", 0, true);
    ASSERT_TRUE(w->load_scene_now("GreenRedLight"));
    w->run_for(1.0f, kFrame);  // the intro plays; the player's controls are off
    engine::input_state& in = engine::input_state::of(*w);
    const engine::vec2 at{200, 200};
    in.begin_frame();
    in.touch_down(1, at);
    Step();
    in.begin_frame();
    in.touch_move(1, at + engine::vec2{0, 100});  // pushed forward, then held
    // No further touch event is sent here, so the stick has to pick up a finger that was already
    // down. At 30 steps a second this is 8 s, on top of the 1 s above.
    for (int i = 0; i < 240; ++i) {
        Step();
        in.begin_frame();
    }
    auto* stick = w->find_component<engine::floating_joystick>();
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(stick->object().active_in_hierarchy()) << "still in the intro";
    EXPECT_TRUE(stick->is_pressed());
    EXPECT_GT(stick->vertical(), 0.5f);
    // Measured only once the controls are on, so the distance checked below comes from the next 30
    // steps alone.
    const engine::vec3 from = w->find_with_tag("Player")->transform().position();
    for (int i = 0; i < 30; ++i) {
        Step();
        in.begin_frame();
    }
    EXPECT_GT(glm::distance(w->find_with_tag("Player")->transform().position(), from), 1.0f);
}

TEST_F(LevelMenu, AFingerHeldOnTheLookAreaThroughTheIntroTurnsTheCameraWhenItEnds) {
    const struct {
        const char* where;
        engine::vec2 at;  // pixels, origin bottom-left
        bool turns;
    } cases[] = {{"on the look area", {960, 400}, true},
                 {"on the jump button drawn over it", {1220, 60}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        NewWorld();
        Boot("en", 0, true);
        ASSERT_TRUE(w->load_scene_now("GreenRedLight"));
        w->run_for(1.0f, kFrame);  // the intro plays; the player's controls are off
        engine::input_state& in = engine::input_state::of(*w);
        in.begin_frame();
        in.touch_down(1, c.at);
        for (int i = 0; i < 240; ++i) {  // held still until the intro is over
            Step();
            in.begin_frame();
        }
        CameraController* rig = nullptr;
        for (CameraController* cc : w->find_components<CameraController>())
            if (cc->object().active_in_hierarchy()) rig = cc;
        ASSERT_NE(rig, nullptr) << "still in the intro";
        const float yaw = rig->currentYAngle;
        // Offsets count from the starting point: 20, 40, up to 100 pixels. The finger lifts at
        // that same 100, so the release adds no movement of its own.
        for (int i = 1; i <= 5; ++i) {  // dragged to the right
            in.touch_move(1, c.at + engine::vec2{20.0f * static_cast<float>(i), 0});
            Step();
            in.begin_frame();
        }
        const float turned = rig->currentYAngle - yaw;
        if (c.turns)
            EXPECT_GT(turned, 5.0f);
        else
            EXPECT_EQ(turned, 0.0f);

        in.touch_up(1, c.at + engine::vec2{100, 0});
        Step();
        in.begin_frame();
        // Read after the frame that handles the release; from here the angle must stay exactly
        // equal.
        const float lifted = rig->currentYAngle;
        Step(3);
        EXPECT_EQ(rig->currentYAngle, lifted) << "the turn goes on after the finger lifted";
    }
}

}  // namespace
}  // namespace content_test
