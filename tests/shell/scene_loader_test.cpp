// The fade loader's timing and fader triggers, and the scene components that start transitions.

#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/directional_light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render_warmup.h"
#include "platform/ui/button.h"
#include "shell/MenuControllerNew.h"
#include "shell/OpenScene.h"
#include "shell/RestartButton.h"
#include "shell/SceneManagerCustom.h"
#include "shell/StartLevel.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Puts a live loader into scene "From" and offers "To" as a target. "To" has no services of its
// own, so the tests also rely on the loader being kept across loads.
class SceneLoaderTest : public ShellTest {
protected:
    void SetUp() override {
        NewWorld();
        w->register_scene("From", [](engine::world& s) { AddServices(s); });
        w->register_scene("To", [](engine::world& s) { s.create_object("ToMarker"); });
        ASSERT_TRUE(w->load_scene_now("From"));
        Step();
        loader = SceneManagerCustom::InstanceSceneManagerCustom.get();
        ASSERT_NE(loader, nullptr);
    }
    // Taken once in SetUp and not refreshed; it stays usable after a switch because the loader's
    // object survives the load.
    SceneManagerCustom* loader = nullptr;
};

TEST_F(SceneLoaderTest, SetsTheFrameRateTarget) { EXPECT_EQ(w->time().target_frame_rate(), 30); }

TEST_F(SceneLoaderTest, FaderClosesAtOnceAndOpensInTheFirstFrameTheLoadIsDone) {
    // Taken before the request, so the wait is measured from the call itself.
    const double requested = w->time().time_precise();
    loader->loadSceneByName("To");
    // Set within the call, before any frame runs. Consuming it clears the trigger, so the last
    // check of this test can show that it was not set a second time.
    EXPECT_TRUE(Fader()->consume_trigger("begin"));
    EXPECT_TRUE(loader->IsTransitionRunning());

    // Index of the frame in which the new scene became active, or -1 while the old one is still
    // there.
    int switchedAt = -1;
    for (int frame = 0; frame < 90 && loader->IsTransitionRunning(); ++frame) {
        Step();
        const bool closeNow = Fader()->trigger_set("close");
        if (w->active_scene_name() == "To" && switchedAt < 0) {
            switchedAt = frame;
            EXPECT_GE(w->time().time_precise() - requested, 1.0) << "the scene changed before the 1 s wait";
            EXPECT_FALSE(closeNow) << "\"close\" before the load reported done";
        } else if (switchedAt < 0) {
            EXPECT_EQ(w->active_scene_name(), "From");
            EXPECT_FALSE(closeNow);
        } else {
            // "close" belongs to exactly the frame after the switch, which is also the last one of
            // the transition.
            EXPECT_EQ(frame, switchedAt + 1);
            EXPECT_TRUE(closeNow);
        }
    }
    // At 30 frames a second the 1 s wait takes about 30 steps. Frames count from 0, so 28 leaves a
    // little room for rounding.
    EXPECT_GE(switchedAt, 28);
    EXPECT_FALSE(loader->IsTransitionRunning());
    EXPECT_FALSE(Fader()->trigger_set("begin"));
}

TEST_F(SceneLoaderTest, TheFadeBakesTheNextScenesNavMeshFromASketchThatSeesThisDevice) {
    // Gets one entry for each run of the scene's builder, so its length tells how often the scene
    // was built.
    std::vector<bool> touchSeen;
    w->register_scene("Yard", [&touchSeen](engine::world& s) {
        // Read during the build, so the sketch world must already know about touch; otherwise a
        // scene that depends on the device would be baked in the wrong shape.
        touchSeen.push_back(engine::device::of(s).handheld());
        s.create_object("Floor").add_component<engine::nav_mesh_source>().add_plane(engine::vec3{0}, engine::vec2{20, 20});
        engine::nav_world::of(s).bake();
    });
    engine::device::of(*w).set_touch(true);
    loader->loadSceneByName("Yard");
    EXPECT_TRUE(touchSeen.empty()) << "the fade's first frame is left alone";
    Step();
    EXPECT_EQ(touchSeen, std::vector<bool>{true}) << "the sketch is built in the fade's second frame";
    Settle();
    ASSERT_EQ(w->active_scene_name(), "Yard");
    // The second entry comes from the real load, after the sketch made during the fade.
    EXPECT_EQ(touchSeen, (std::vector<bool>{true, true}));
    // Shows that the bake in the real scene used the result worked out ahead.
    EXPECT_TRUE(engine::nav_world::of(*w).last_bake().prepared);
    EXPECT_TRUE(engine::nav_world::of(*w).has_mesh());
}

TEST_F(SceneLoaderTest, TheFadeReadsWhatTheNextSceneDrawsAndNeedsFromTheSameSketch) {
    int built = 0;
    w->register_scene("Lit", [&built](engine::world& s) {
        ++built;
        s.create_object("Sun").add_component<engine::directional_light>();
        auto& box = s.create_object("Box");
        box.add_component<engine::mesh_renderer>(engine::shapes::box());
        box.add_component<engine::box_collider>();
    });
    const engine::render_warmup& ahead = engine::render_warmup::of(*w);
    using ds = engine::draw_state;

    // A scene without colliders is given no physics world ahead.
    loader->loadSceneByName("To");
    // Two frames take the fade past the one in which the sketch is built, so a physics world would
    // exist by now if one had been made.
    Step(2);
    EXPECT_EQ(engine::physics_world::find(*w), nullptr);
    // Lets the first transition finish, so that the next fade and its sketch are observed alone.
    Settle();

    loader->loadSceneByName("Lit");
    EXPECT_FALSE(ahead.is_pending()) << "the fade's first frame is left alone";
    Step();
    EXPECT_EQ(built, 1) << "one sketch for the nav bake, the renderer and the physics";
    // The sun and the box together lead to these three draw states, and the order of the queue is
    // part of the check.
    EXPECT_EQ(ahead.queued(), (std::vector<ds>{ds::shadow_map, ds::shadow_casters, ds::opaque}));
    EXPECT_NE(engine::physics_world::find(*w), nullptr) << "made before the switch";
    EXPECT_EQ(w->active_scene_name(), "To");
    Settle();
    EXPECT_EQ(w->active_scene_name(), "Lit");
}

TEST_F(SceneLoaderTest, NothingLoadsWhileTimeStandsStill) {
    // The loader's wait runs on scaled time, so at scale 0 it makes no progress even over 300
    // frames.
    w->time().set_time_scale(0);
    loader->loadSceneByName("To");
    Step(300);
    EXPECT_EQ(w->active_scene_name(), "From");
    EXPECT_TRUE(loader->IsTransitionRunning());

    w->time().set_time_scale(1);
    // The full second is still to be waited: 29 frames at 30 a second fall just short of it.
    Step(29);
    EXPECT_EQ(w->active_scene_name(), "From");
    Settle();
    EXPECT_EQ(w->active_scene_name(), "To");
}

TEST_F(SceneLoaderTest, UnknownSceneIsRefusedBeforeTheFaderCloses) {
    engine::log_capture log;
    loader->loadSceneByName("Nowhere");
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_FALSE(Fader()->trigger_set("begin"));
    EXPECT_FALSE(loader->IsTransitionRunning());
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "From");

    // The routine started by hand is refused the same way.
    loader->start_routine(loader->LoadSceneAsync("Elsewhere"));
    EXPECT_TRUE(log.contains("Elsewhere"));
    EXPECT_FALSE(Fader()->trigger_set("begin"));
}

TEST_F(SceneLoaderTest, OverlappingTransitionsEachRunToTheEnd) {
    loader->loadSceneByName("To");
    Step(10);
    // Asked for ten frames into the first fade, so "To" is reached first and "From" about ten
    // frames later. IsTransitionRunning() must stay true until both are done, or Settle() would
    // return early.
    loader->loadSceneByName("From");
    Settle();
    EXPECT_EQ(w->active_scene_name(), "From");
    EXPECT_FALSE(loader->IsTransitionRunning());
}

TEST_F(SceneLoaderTest, TransitionStopsCleanlyWhenTheLoaderIsSwitchedOff) {
    loader->loadSceneByName("To");
    // Switching the object off stops its routines midway. The running state has to end with them,
    // although the routine never reaches its last line.
    loader->object().set_active(false);
    EXPECT_FALSE(loader->IsTransitionRunning());
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "From");
}

TEST_F(SceneLoaderTest, RestartButtonReloadsTheSameScene) {
    w->register_scene("Level", [](engine::world& s) { AddButton(s, "RestartButton").add_component<RestartButton>(); });
    loader->loadSceneByName("Level");
    Settle();
    ASSERT_EQ(w->active_scene_name(), "Level");
    // The reloaded scene has a button of the same name, so a lookup by name cannot tell old from
    // new. The handle turns false once the original object is destroyed.
    engine::handle<engine::object> before = w->find("RestartButton");

    EXPECT_EQ(ClickAndSettle("RestartButton"), "Level");
    EXPECT_FALSE(before) << "the scene was not reloaded";
    EXPECT_NE(w->find("RestartButton"), nullptr);
}

TEST_F(SceneLoaderTest, OpenSceneLoadsTheNamePassedToIt) {
    auto& target = w->create_object("UiEvents").add_component<OpenScene>();
    Step();
    target.OpenSceneByName("To");
    Settle();
    EXPECT_EQ(w->active_scene_name(), "To");
}

// Adds a portal to "To", with the sound controller and effect template it uses, on top of the live
// loader from SceneLoaderTest.
class PortalTest : public SceneLoaderTest {
protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        AddSoundController(*w);
        w->register_template("ParticleStar", [](engine::object&) {});
        engine::object& o = w->create_object("Portal");
        o.transform().set_position({3, 0, 4});
        auto& volume = o.add_component<engine::box_collider>();
        // A trigger reports what enters without blocking it. With size 2 around (3, 0, 4) it spans
        // x from 2 to 4 and z from 3 to 5.
        volume.is_trigger = true;
        volume.size = {2, 2, 2};
        portal = &o.add_component<StartLevel>();
        portal->ParticleStar = "ParticleStar";
        portal->SceneName = "To";
        Step();
    }
    /// An object with a small solid box, set down inside the portal's volume.
    void WalkIn(const char* name, const char* tag) {
        engine::object& o = w->create_object(name);
        o.set_tag(tag);
        // The step far outside comes first, so that the move into the volume counts as an entry.
        o.transform().set_position({-20, 0, 0});
        o.add_component<engine::box_collider>().size = {0.5f, 0.5f, 0.5f};
        Step();
        o.transform().set_position({3, 0, 4});
        Step();
    }
    StartLevel* portal = nullptr;
};

TEST_F(PortalTest, FiresOnceForPlayerTaggedObjectsOnly) {
    engine::log_capture log;
    WalkIn("Bot 12", "Bot");
    // Named like the player but without the tag: the portal has to go by the tag.
    WalkIn("Player", "Untagged");
    EXPECT_FALSE(loader->IsTransitionRunning());
    EXPECT_EQ(CountNamed(*w, "ParticleStar(Clone)"), 0);
    EXPECT_FALSE(SoundSource(*w, "TeleportSound")->is_playing());

    WalkIn("Player", "Player");
    // Checked straight after the entry, as the sound belongs to the start of the transition and
    // not to its end.
    EXPECT_TRUE(SoundSource(*w, "TeleportSound")->is_playing());
    // A second tagged object enters during the fade. It must cause neither another effect nor
    // another load.
    WalkIn("Player2", "Player");
    ASSERT_EQ(CountNamed(*w, "ParticleStar(Clone)"), 1);
    engine::object* star = w->find("ParticleStar(Clone)");
    EXPECT_EQ(star->transform().position(), engine::vec3(3, 0, 4));
    // The portal itself is not turned, so the -90 degrees about x come from the way it spawns the
    // effect.
    EXPECT_LT(engine::angle(star->transform().rotation(), engine::euler(-90, 0, 0)), 0.01f);
    Settle();
    EXPECT_EQ(w->active_scene_name(), "To");
    EXPECT_EQ(log.count("scene loaded: To"), 1);
}

TEST_F(PortalTest, MissingEffectTemplateStillOpensTheLevel) {
    // No template has this name, so spawning yields nothing; the level change must not depend on
    // the effect.
    portal->ParticleStar = "NoSuchEffect";
    WalkIn("Player", "Player");
    Settle();
    EXPECT_EQ(w->active_scene_name(), "To");
}

TEST_F(SceneLoaderTest, MenuControllerSwapsThePanels) {
    engine::object& menu = w->create_object("MenuPanel");
    engine::object& modes = w->create_object("ModesPanel");
    modes.set_active(false);
    auto& panels = w->create_object("MenuController").add_component<MenuControllerNew>();
    panels.MenuObj = &menu;
    panels.ModesObj = &modes;

    panels.OpenModes();
    EXPECT_FALSE(menu.active_self());
    EXPECT_TRUE(modes.active_self());
    panels.BackInMenu();
    EXPECT_TRUE(menu.active_self());
    EXPECT_FALSE(modes.active_self());

    modes.destroy();
    // Gives the world a frame to finish the destruction before the panels are used again.
    Step();
    panels.OpenModes();  // a missing panel leaves the other one working
    EXPECT_FALSE(menu.active_self());
}

}  // namespace
}  // namespace shell_test
