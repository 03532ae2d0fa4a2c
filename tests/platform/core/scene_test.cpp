// Scenes: the registry, synchronous and background loads, and what survives a load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::object;
using engine::world;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes how many objects the world still holds each time it reports an unloaded scene, which shows
// whether the old objects were gone by then.
struct unload_watch : engine::frame_system {
    std::vector<std::size_t> objects_at_unload;
    void scene_unloaded(world& ww) override { objects_at_unload.push_back(ww.object_count()); }
};

// Two scenes of two probes each, named after the scene.
struct Scenes : ::testing::Test {
    world w;
    journal j;
    Scenes() {
        // The builder copies the name because it runs at each load, long after the loop variable
        // is gone.
        for (std::string s : {"alpha", "beta"})
            w.register_scene(s, [this, s](world& sw) {
                // Builds into the world it is given, not into the fixture's own: a sketch runs the
                // same builder on a different world.
                add_probe(sw, j, s + "1");
                add_probe(sw, j, s + "2");
            });
    }
};

TEST_F(Scenes, RegistryAndSynchronousLoad) {
    EXPECT_THAT(w.scene_names(), ElementsAre("alpha", "beta"));
    EXPECT_TRUE(w.has_scene("beta"));
    // Scene names are case-sensitive.
    EXPECT_FALSE(w.has_scene("Beta"));
    unload_watch watch;
    w.add_system(watch);
    object& kept = w.create_object("kept");
    w.keep_across_loads(kept);
    ASSERT_TRUE(w.load_scene_now("alpha"));
    EXPECT_EQ(w.active_scene_name(), "alpha");
    // Lets the old probes live through some frames. The journal is then cleared, so that the exact
    // list below holds nothing but the second load.
    w.run_for(0.5f);
    j.clear();
    ASSERT_TRUE(w.load_scene_now("beta"));
    // The old scene is gone (with its hooks) before the new one is built and woken.
    EXPECT_THAT(j.lines, ElementsAre("alpha1:disable", "alpha1:destroy", "alpha2:disable", "alpha2:destroy",
                                     "beta1:awake", "beta1:enable", "beta2:awake", "beta2:enable"));
    EXPECT_THAT(watch.objects_at_unload, ElementsAre(1u, 1u));  // only the kept object left each time
    EXPECT_EQ(w.find("kept"), &kept);
    EXPECT_NEAR(w.time().time(), 0.5f, 1e-4);  // game time is not reset by loads
    // The watch is a local and dies before the fixture's world, so it has to be taken out first.
    w.remove_system(watch);
}

TEST_F(Scenes, ASketchBuildsTheSceneApartWithoutWakingItOrTouchingThisWorld) {
    ASSERT_TRUE(w.load_scene_now("alpha"));
    w.run_for(0.2f);
    // The child is made by the template function alone, so finding a lid in the sketch proves that
    // the template was available there.
    w.register_template("crate", [](object& root) { root.world().create_object("lid", &root); });
    // Does four things that could leak out of a sketch: it writes to the log, adds a probe that
    // reports its hooks, uses a template and draws a random number.
    w.register_scene("gamma", [this](world& sw) {
        engine::log("building gamma");
        add_probe(sw, j, "gamma1");
        sw.instantiate("crate");
        sw.random().value();
    });
    j.clear();
    engine::world twin(0);
    // Copies the generator's state before the sketch. If both still give the same next value
    // afterwards, the builder's draw did not advance this world's generator.
    twin.random() = w.random();
    const std::size_t objects = w.object_count();
    bool set_up_first = false;

    engine::log_capture logs;
    // The callback gets the new world before the builder has run, when it is still empty.
    std::unique_ptr<world> sketch = w.sketch_scene("gamma", [&](world& s) { set_up_first = s.object_count() == 0; });
    ASSERT_NE(sketch, nullptr);
    EXPECT_TRUE(set_up_first);
    EXPECT_EQ(sketch->active_scene_name(), "gamma");
    ASSERT_NE(sketch->find("gamma1"), nullptr);
    EXPECT_NE(sketch->find("lid"), nullptr) << "templates come along";
    sketch->step(0.1f);  // even a step does not wake what the builder made
    // Destroyed before the journal is checked, so that disable or destroy hooks from its teardown
    // would show up as well.
    sketch.reset();
    EXPECT_THAT(j.lines, IsEmpty()) << "no hook runs, in the sketch or when it goes";
    EXPECT_THAT(logs.lines(), IsEmpty()) << "the builder's lines are the real build's to log";
    EXPECT_EQ(w.active_scene_name(), "alpha");
    EXPECT_EQ(w.object_count(), objects);
    EXPECT_EQ(w.random().value(), twin.random().value()) << "the sketch draws from a copy of the generator";
    EXPECT_EQ(w.sketch_scene("nowhere"), nullptr);
}

TEST_F(Scenes, ALoadAskedForInAFrameHappensAtItsEnd) {
    w.load_scene_now("alpha");
    w.step(kFrame);
    // The request comes from the first probe's update, with the second probe's update and both
    // late updates still to run.
    w.find("alpha1")->get_component<probe>()->on_update = [](probe& p) { p.world().load_scene("beta"); };
    j.clear();
    w.step(kFrame);
    EXPECT_EQ(w.active_scene_name(), "beta");
    // After the frame's own work; the new scene wakes now and starts next frame.
    EXPECT_LT(j.index("alpha2:late"), j.index("alpha1:destroy"));
    // Waking belongs to the load at the end of this frame, but start waits for the next one.
    EXPECT_THAT(j.of("start"), IsEmpty());
    w.step(kFrame);
    EXPECT_THAT(j.of("start"), ElementsAre("beta1:start", "beta2:start"));
}

TEST_F(Scenes, ABackgroundLoadIsDoneOnALaterFrame) {
    object& kept = w.create_object("kept");
    add_probe(w, j, "kept child", &kept);
    // Only the root is marked; its child survives with it.
    w.keep_across_loads(kept);
    w.load_scene_now("alpha");
    engine::scene_load load;
    // Asks exactly once, in the middle of frame 2, and hands the load out through the captured
    // variable.
    w.find("alpha1")->get_component<probe>()->on_update = [&](probe& p) {
        if (p.time().frame_count() == 2) load = p.world().load_scene_async("beta");
    };
    w.step(kFrame);
    w.step(kFrame);  // asked for here
    // While the load is pending it is neither done nor failed, and the old scene is still in
    // place.
    EXPECT_FALSE(load.is_done());
    EXPECT_FALSE(load.failed());
    EXPECT_EQ(load.scene_name(), "beta");
    EXPECT_NE(w.find("alpha1"), nullptr);
    w.step(kFrame);
    EXPECT_TRUE(load.is_done());
    EXPECT_EQ(w.active_scene_name(), "beta");
    EXPECT_EQ(w.find("alpha1"), nullptr);
    EXPECT_EQ(w.find("alpha2"), nullptr);
    EXPECT_NE(w.find("beta1"), nullptr);
    EXPECT_NE(w.find("kept child"), nullptr);
    // The kept object, its child and the two probes of the new scene.
    EXPECT_EQ(w.object_count(), 4u);
}

TEST_F(Scenes, ABackgroundLoadAskedBetweenFramesIsDoneAfterTheNextOne) {
    w.load_scene_now("alpha");
    // No frame is running, so the load completes in the very next step. Asked for inside a frame,
    // as in the test above, it needs the frame after that one.
    auto load = w.load_scene_async("beta");
    EXPECT_FALSE(load.is_done());
    EXPECT_EQ(w.active_scene_name(), "alpha");
    w.step(kFrame);
    EXPECT_TRUE(load.is_done());
    EXPECT_EQ(w.active_scene_name(), "beta");
}

TEST_F(Scenes, AnUnknownNameIsRefusedWithALogLine) {
    w.load_scene_now("alpha");
    engine::log_capture logs;
    EXPECT_FALSE(w.load_scene("gamma"));
    EXPECT_FALSE(w.load_scene_now("gamma"));
    auto load = w.load_scene_async("gamma");
    EXPECT_TRUE(load.failed());
    // One line for each of the three ways of asking.
    EXPECT_EQ(logs.count("no scene named 'gamma'"), 3);
    // Gives a wrongly queued load the chance to happen; the old scene must still be there
    // afterwards.
    w.step(kFrame);
    EXPECT_EQ(w.active_scene_name(), "alpha");
    EXPECT_NE(w.find("alpha1"), nullptr);
    EXPECT_TRUE(engine::scene_load().failed());  // a handle that names no load
}

TEST_F(Scenes, ALoadAskedForInsideAHookWaitsForTheEndOfAFrame) {
    // An awake that loads another scene while its own scene is being woken.
    w.register_scene("redirect", [this](world& sw) {
        // Even the immediate form is put off here, because the world is still waking the objects
        // of this scene.
        add_probe(sw, j, "gate").on_awake = [](probe& p) { p.world().load_scene_now("beta"); };
        add_probe(sw, j, "after gate");
    });
    ASSERT_TRUE(w.load_scene_now("redirect"));
    EXPECT_EQ(w.active_scene_name(), "redirect");
    // The full order is gate awake, gate enable, after gate awake, after gate enable, so the last
    // one has index 3.
    EXPECT_EQ(j.index("after gate:enable"), 3);  // the rest of the scene woke normally
    w.step(kFrame);
    EXPECT_EQ(w.active_scene_name(), "beta");
    EXPECT_EQ(w.find("gate"), nullptr);
    // The same from an application event between frames.
    struct pauser : engine::component {
        void on_application_pause(bool) override { world().load_scene_now("alpha"); }
    };
    w.step(kFrame);
    w.find("beta2")->add_component<pauser>();
    w.step(kFrame);
    // Runs the hook between frames, yet the load it asks for still waits for the end of the next
    // step.
    w.set_application_pause(true);
    EXPECT_EQ(w.active_scene_name(), "beta");
    w.step(kFrame);
    EXPECT_EQ(w.active_scene_name(), "alpha");
}

TEST_F(Scenes, ObjectsSpawnedWhileTheSceneUnloadsGoWithIt) {
    w.register_scene("spawner", [this](world& sw) {
        // Creates an object from a destroy hook, while the scene is already being taken down.
        add_probe(sw, j, "dying").on_destroyed = [](probe& p) { p.world().create_object("debris"); };
    });
    w.load_scene_now("spawner");
    w.step(kFrame);
    w.load_scene_now("alpha");
    EXPECT_EQ(w.find("debris"), nullptr);
    // Just the two probes of the new scene.
    EXPECT_EQ(w.object_count(), 2u);
}

TEST_F(Scenes, PendingCallsRoutinesAndDestroysDieWithTheScene) {
    struct busy : engine::component {
        void ping() {}
        static engine::routine forever() {
            for (;;) co_await engine::next_frame{};
        }
    };
    w.register_scene("busy", [](world& sw) { sw.create_object("b").add_component<busy>(); });
    w.load_scene_now("busy");
    w.step(kFrame);
    auto* b = w.find("b")->get_component<busy>();
    b->invoke(&busy::ping, 10);
    b->start_routine(busy::forever());
    // A delayed destroy sits in the same queue as the delayed call above, which is why two are
    // pending.
    b->object().destroy(5);
    EXPECT_EQ(w.pending_invoke_count(), 2u);
    w.load_scene_now("alpha");
    EXPECT_EQ(w.routine_count(), 0u);
    // Passes the 5 s destroy but not the 10 s call. An empty queue at this point means that the
    // call was dropped with its scene, not that it ran.
    w.run_for(6.0f);
    EXPECT_EQ(w.pending_invoke_count(), 0u);
    EXPECT_EQ(w.object_count(), 2u);
}

}  // namespace
}  // namespace core_test
