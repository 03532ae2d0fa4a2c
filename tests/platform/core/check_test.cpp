// The invariant check: aborts where checks abort (debug and sanitizer builds), logs once per call
// site and lets the caller fall back elsewhere; and the invariants the core holds with it.

#include "platform/core/check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

bool fails_here() { return engine::check(false, "the answer is 42"); }

TEST(Check, APassingCheckIsSilentAndAFailingOneReportsItsSite) {
    engine::log_capture log;
    EXPECT_TRUE(engine::check(true, "always"));
    EXPECT_TRUE(log.lines().empty());
    if constexpr (engine::checks_abort) {
        EXPECT_DEATH(fails_here(), "check failed: the answer is 42 \\(core/check_test.cpp:[0-9]+\\)");
    } else {
        const unsigned long before = engine::failed_check_count();
        EXPECT_FALSE(fails_here());
        EXPECT_FALSE(fails_here());
        EXPECT_EQ(engine::failed_check_count(), before + 2);
        ASSERT_EQ(log.lines().size(), 1u) << "one line per call site";
        EXPECT_NE(log.lines()[0].find("check failed: the answer is 42 (core/check_test.cpp:"), std::string::npos)
            << log.lines()[0];
    }
}

// Each case breaks one invariant of the core. In release builds it must log and carry on
// without undefined behaviour (the walks keep going by index).
TEST(Check, TheCoreInvariants) {
    const struct {
        const char* what;
        std::function<void()> breaks;
    } cases[] = {
        {"dereference of an empty handle",
         [] {
             engine::handle<engine::object> empty;
             EXPECT_EQ(empty.operator->(), nullptr);
         }},
        {"no change of the hierarchy during a walk",
         [] {
             engine::world w;
             w.create_object("A");
             w.create_object("B");
             int visited = 0;
             w.visit(true, [&](const engine::object&) {
                 if (++visited == 1)
                     for (int i = 0; i < 100; ++i) w.create_object("added");  // reallocates the root list
                 return false;
             });
         }},
        {"no change of the hierarchy during a walk",
         [] {
             engine::world w;
             auto& root = w.create_object("Root");
             auto& child = w.create_object("Child", &root);
             w.create_object("Other", &root);
             root.visit_depth_first(true, [&](const engine::object& o) {
                 if (&o == &child) child.set_sibling_index(5);
                 return false;
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if constexpr (engine::checks_abort) {
            EXPECT_DEATH(c.breaks(), std::string("check failed: ") + c.what);
        } else {
            const unsigned long before = engine::failed_check_count();
            c.breaks();
            EXPECT_GT(engine::failed_check_count(), before);
        }
    }
}

TEST(Check, WalksThatChangeNothingAndChangesAfterAWalkAreFine) {
    engine::world w;
    auto& root = w.create_object("Root");
    w.create_object("Child", &root);
    engine::log_capture log;
    int seen = 0;
    w.visit(true, [&](const engine::object& o) {
        root.visit_depth_first(true, [&](const engine::object&) { return false; });  // walks nest
        return ++seen, o.name() == "never";
    });
    EXPECT_EQ(seen, 2);
    w.create_object("After", &root).set_sibling_index(0);
    EXPECT_EQ(root.child(0)->name(), "After");
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
