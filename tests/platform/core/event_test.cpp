// Listener lists: changes while the event runs, and owners that go away.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;

TEST(Event, ListenersAddedWhileRunningWaitRemovedOnesStopAtOnce) {
    engine::event<int> e;
    std::vector<int> got;
    // Declared before the listeners because the first one captures it by reference; it gets its
    // real value only when the second is added.
    engine::event<int>::id second = 0;
    e.add([&](int v) {
        got.push_back(v);
        e.add([&](int w) { got.push_back(100 + w); });
        e.remove(second);
    });
    second = e.add([&](int v) { got.push_back(-v); });
    e.invoke(1);
    EXPECT_THAT(got, ElementsAre(1));
    // The first listener and the one it added are left. The new one had no turn in this run, or
    // 101 would be in the list.
    EXPECT_EQ(e.size(), 2u);
    got.clear();
    e.remove_all();
    e.invoke(2);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(e.size(), 0u);
}

TEST(Event, AnOwnedListenerGoesWithItsOwner) {
    engine::world w;
    engine::event<> e;
    int calls = 0;
    engine::object& o = w.create_object("o");
    e.add(o, [&] { ++calls; });
    e.invoke();
    o.destroy();
    // The owner goes at the end of the frame, so a step is needed before the listener is gone.
    w.step(kFrame);
    e.invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.size(), 0u);
}

TEST(Event, NestedInvokesSeeRemovalsAndKeepEntriesUntilTheOuterRunEnds) {
    engine::event<int> e;
    std::vector<int> got;
    engine::event<int>::id self = 0;
    self = e.add([&](int depth) {
        got.push_back(depth);
        if (depth == 0) {
            // The nested run enters this same listener with depth 1, which only records. After the
            // removal, invoke(2) finds nobody, though the listener removed is still in the middle
            // of running.
            e.invoke(1);
            e.remove(self);
            e.invoke(2);
        }
    });
    e.invoke(0);
    EXPECT_THAT(got, ElementsAre(0, 1));
    EXPECT_EQ(e.size(), 0u);
}

}  // namespace
}  // namespace core_test
