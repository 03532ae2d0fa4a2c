// The keep-one-instance pattern: one live service across scene loads, copies remove themselves.

#include <gtest/gtest.h>

#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::world;

struct service : engine::component {
    // Static, so it is shared by every world and every test in the process.
    static engine::handle<service> instance;
    int awakes = 0, starts = 0, coins = 0;
    // Holds the answer to whether this copy is the one being kept.
    bool live = false;
    void awake() override {
        ++awakes;
        // Decided in awake, so a surplus copy gives way while its scene is still loading.
        live = engine::keep_single_instance(instance, *this);
    }
    void start() override { ++starts; }
};
engine::handle<service> service::instance;

struct SingleInstance : ::testing::Test {
    world w;
    SingleInstance() {
        // The static outlives each test's world, so it is cleared before the first load wakes a
        // service.
        service::instance.reset();
        // Every load of "menu" brings its own copy of the service.
        w.register_scene("menu", [](world& sw) {
            sw.create_object("Service").add_component<service>();
            sw.create_object("menu ui");
        });
        w.load_scene_now("menu");
    }
};

TEST_F(SingleInstance, TheFirstIsKeptAndCopiesDestroyTheirOwnObject) {
    service* live = service::instance.get();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->live);
    EXPECT_TRUE(w.is_kept(live->object()));
    // Runs start once; the loads below must not run it again on the kept instance.
    w.step(kFrame);
    // Marks this instance: a fresh copy would have 0 coins.
    live->coins = 42;
    for (int load = 0; load < 3; ++load) {
        w.load_scene_now("menu");
        // The copy is already leaving: lookups give the live one.
        EXPECT_EQ(w.find("Service"), &live->object());
        EXPECT_EQ(w.find_components<service>().size(), 1u);
        // Completes the destroy of the copy before the next load brings another.
        w.step(kFrame);
    }
    EXPECT_EQ(service::instance.get(), live);
    EXPECT_EQ(live->coins, 42);
    EXPECT_EQ(live->awakes, 1);
    EXPECT_EQ(live->starts, 1);
    EXPECT_EQ(w.find_components<service>(true).size(), 1u);
    EXPECT_EQ(w.object_count(), 2u);  // the service and this load's menu ui
}

TEST_F(SingleInstance, TheStaticEmptiesWithItsObjectAndTheNextCopyTakesOver) {
    service* first = service::instance.get();
    first->object().destroy();
    w.step(kFrame);
    // The handle empties by itself when its object goes; nobody resets it.
    EXPECT_FALSE(service::instance);
    w.load_scene_now("menu");
    ASSERT_TRUE(service::instance);
    EXPECT_TRUE(service::instance->live);
    EXPECT_TRUE(w.is_kept(service::instance->object()));
}

TEST_F(SingleInstance, CallingItAgainOnTheLiveInstanceKeepsIt) {
    service* live = service::instance.get();
    EXPECT_TRUE(engine::keep_single_instance(service::instance, *live));
    // Would carry out a destroy if the repeated call had taken the live instance for a copy of
    // itself.
    w.step(kFrame);
    EXPECT_EQ(service::instance.get(), live);
}

}  // namespace
}  // namespace core_test
