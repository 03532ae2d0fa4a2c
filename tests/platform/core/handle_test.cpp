// Weak handles and destruction: a handle reads its target until the target is gone, then
// empty, whatever else now lives at the same address.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::handle;
using engine::object;
using engine::world;

struct base_part : engine::component {};
struct derived_part : base_part {};

TEST(Handle, ReadsItsTargetUntilTheEndOfTheFrameOfTheDestroy) {
    world w;
    object& o = w.create_object("o");
    auto& part = o.add_component<derived_part>();
    handle<object> ho(o);
    handle<derived_part> hd(part);
    handle<base_part> hb = hd;  // converts to a base
    handle<engine::component> hc(&part);
    EXPECT_FALSE(handle<object>());
    EXPECT_EQ(handle<object>(nullptr).get(), nullptr);
    EXPECT_EQ(hb.get(), &part);
    EXPECT_EQ(static_cast<engine::component*>(hb.get()), hc.get());
    o.destroy();
    EXPECT_EQ(ho.get(), &o);  // still there until the frame ends
    w.step(kFrame);
    for (bool live : {bool(ho), bool(hd), bool(hb), bool(hc)}) EXPECT_FALSE(live);
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_TRUE(ho == handle<object>());  // two empties are equal
}

TEST(Handle, StaysEmptyWhenNewObjectsReuseTheAddress) {
    world w;
    std::vector<handle<object>> dead;
    for (int round = 0; round < 20; ++round) {
        object& o = w.create_object("o");
        o.add_component<base_part>();
        dead.emplace_back(o);
        o.destroy();
        w.step(kFrame);
    }
    for (int i = 0; i < 50; ++i) w.create_object("fresh").add_component<base_part>();
    for (auto& h : dead) EXPECT_EQ(h.get(), nullptr);
}

TEST(Handle, ARemovedComponentEmptiesItsHandleButNotItsObjects) {
    world w;
    object& o = w.create_object("o");
    handle<base_part> h(o.add_component<base_part>());
    w.destroy(*h);
    w.step(kFrame);
    EXPECT_FALSE(h);
    EXPECT_EQ(w.find("o"), &o);
}

TEST(Destroy, TwiceOrOnAnInactiveObjectIsSafe) {
    world w;
    journal j;
    probe& p = add_probe(w, j, "p");
    object& off = w.create_object("off");
    off.set_active(false);
    handle<object> hp(p.object()), hoff(off);
    w.step(kFrame);
    p.object().destroy();
    p.object().destroy(0.5f);  // a later delayed destroy of a dying object changes nothing
    object& timed = w.create_object("timed");
    timed.destroy(100);
    timed.destroy();  // goes now: its queued delayed destroy leaves with it
    w.destroy(p.object());
    off.destroy();
    off.destroy();
    w.step(kFrame);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hoff);
    EXPECT_EQ(j.count("p:destroy"), 1);
    EXPECT_EQ(w.object_count(), 0u);
    EXPECT_EQ(w.pending_invoke_count(), 0u);  // the delayed destroy went with its target
}

TEST(Destroy, AfterADelayOfScaledTime) {
    world w;
    object& o = w.create_object("o");
    object& kid = w.create_object("kid", &o);
    handle<object> h(o), hk(kid);
    o.destroy(0.5f);
    EXPECT_FALSE(o.is_destroying());  // not until the delay is over
    w.time().set_time_scale(0);
    w.run_for(2.0f);
    EXPECT_TRUE(h);
    w.time().set_time_scale(1);
    w.run_for(0.5f - kFrame);
    EXPECT_TRUE(h);
    w.step(kFrame);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hk);  // children go with it
    object& odd = w.create_object("odd");
    engine::log_capture logs;
    odd.destroy(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(logs.contains("not a number on 'odd'"));
    EXPECT_TRUE(odd.is_destroying());
}

TEST(Destroy, DestroyChildrenKeepsTheParent) {
    world w;
    object& o = w.create_object("o");
    for (const char* n : {"a", "b", "c"}) w.create_object(n, &o);
    o.destroy_children();
    EXPECT_EQ(o.child_count(), 3u);  // at the end of the frame
    EXPECT_EQ(o.find_child("b"), nullptr);
    w.step(kFrame);
    EXPECT_EQ(o.child_count(), 0u);
    EXPECT_EQ(w.object_count(), 1u);
}

TEST(Destroy, ManyObjectsComeAndGoWithoutLosingAnyone) {
    // Enough churn to compact the world's lists several times.
    world w;
    journal j;
    std::vector<handle<object>> keep;
    for (int round = 0; round < 10; ++round) {
        std::vector<object*> batch;
        for (int i = 0; i < 100; ++i) batch.push_back(&w.create_object("tmp"));
        keep.emplace_back(add_probe(w, j, "keeper").object());
        for (object* o : batch) o->destroy();
        w.step(kFrame);
    }
    EXPECT_EQ(w.object_count(), 10u);
    for (auto& h : keep) EXPECT_TRUE(h);
    j.clear();
    w.step(kFrame);
    EXPECT_EQ(j.of("update").size(), 10u);
}

}  // namespace
}  // namespace core_test
