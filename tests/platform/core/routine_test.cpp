// Routines: when each wait resumes, who owns a routine, and every way one ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::routine;
using engine::world;
using ::testing::ElementsAre;

// Counts its own destruction, to show a stopped routine's locals are released.
struct tracer {
    // Points at a counter that the test owns, so the counter has to outlive the routine whose
    // locals hold this tracer.
    int* alive;
    // One up here and one down in the destructor, so the counter reads 0 again once each tracer
    // built this way has been destroyed.
    explicit tracer(int* a) : alive(a) { ++*alive; }
    ~tracer() { --*alive; }
};

struct runner : probe {
    using probe::probe;
    std::vector<std::string> steps;
    // Stays -1 until the first mark, which no real frame count matches.
    long resumed_frame = -1;  // frame of the last mark
    // Lets code that receives just the runner stop its routine. The tests assign it from the
    // result of start_routine, which returns after the first segment has run, so that segment
    // can't use it yet.
    engine::routine_handle self;

    // Records the step together with the frame it ran in. Later marks overwrite the frame, so a
    // test reads it right after the step it cares about.
    void mark(std::string s) {
        steps.push_back(std::move(s));
        resumed_frame = time().frame_count();
    }
};

// Routines are free functions taking what they use as parameters: a coroutine lambda with
// captures would outlive its closure.
routine wait_once(runner& r, int kind, float value) {
    // Comes before any co_await, so it belongs to the first segment.
    r.mark("first");
    // There is no default case: a kind outside 0 to 3 waits for nothing and runs straight on to
    // the second mark.
    switch (kind) {
        case 0: co_await engine::wait_seconds{value}; break;
        case 1: co_await engine::wait_seconds_unscaled{value}; break;
        case 2: co_await engine::next_frame{}; break;
        case 3: co_await engine::end_of_frame{}; break;
    }
    r.mark("second");
}

// The runner that collects the ticks is a parameter, apart from the component that starts the
// routine, so a test can give the two roles to different objects. The first tick comes at the
// start and one more with each frame: after n frames there are n + 1.
routine ticker(runner& me, int* alive) {
    // The loop below has no exit, so this local goes away only when the routine's frame is
    // destroyed from outside. That is what makes the counter proof of the release.
    tracer t(alive);
    for (;;) {
        me.mark("tick");
        co_await engine::next_frame{};
    }
}

// One row per wait: kind picks the branch in wait_once, value is its length in seconds (unused by
// the two frame waits), and a negative frame means the routine must still be waiting when the test
// gives up.
struct wait_case {
    const char* name;
    int kind;
    float value, scale;
    long frame;  // frame in which the second segment runs; started between frames 1 and 2
};

class Wait : public ::testing::TestWithParam<wait_case> {};

TEST_P(Wait, ResumesInTheExpectedFrame) {
    const auto& c = GetParam();
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    // Runs frame 1 before the routine starts, which is the point the expected frames in the table
    // count from.
    w.step(kFrame);
    w.time().set_time_scale(c.scale);
    r.start_routine(wait_once(r, c.kind, c.value));
    EXPECT_THAT(r.steps, ElementsAre("first"));  // the first segment ran inside start_routine
    // Stops at the frame in which the second mark appears. The limit of 120 frames is far above
    // the latest expected one, 31, and ends the loop for the paused case, which would otherwise
    // spin forever.
    for (int i = 0; i < 120 && r.steps.size() < 2; ++i) w.step(kFrame);
    if (c.frame < 0) {
        EXPECT_EQ(r.steps.size(), 1u);
        // A wait that makes no progress is still a live routine and stays in the count.
        EXPECT_EQ(w.routine_count(), 1u);
    } else {
        EXPECT_EQ(r.resumed_frame, c.frame);
        // The loop ended right after the resuming frame, so a routine that runs off its end must
        // have left the count within that same step.
        EXPECT_EQ(w.routine_count(), 0u);
    }
}

// A frame lasts 1/30 s, so 0.1 s is three frames: started after frame 1, the wait ends in frame 4.
// At half speed it takes six frames and ends in frame 7, and one second takes thirty and ends in
// frame 31. The unscaled wait gives frame 4 even at scale 0.
INSTANTIATE_TEST_SUITE_P(
    Routine, Wait,
    ::testing::Values(wait_case{"Seconds", 0, 0.1f, 1, 4}, wait_case{"OneSecond", 0, 1.0f, 1, 31},
                      wait_case{"SecondsAtHalfSpeed", 0, 0.1f, 0.5f, 7},
                      wait_case{"SecondsPaused", 0, 0.1f, 0, -1},  // never, while the scale is 0
                      wait_case{"Unscaled", 1, 0.1f, 1, 4}, wait_case{"UnscaledPaused", 1, 0.1f, 0, 4},
                      wait_case{"NextFrame", 2, 0, 1, 2}, wait_case{"EndOfFrame", 3, 0, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, PausedSecondsResumeOnlyAfterTheScaleReturns) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    w.time().set_time_scale(0);
    r.start_routine(wait_once(r, 0, 0.1f));
    // Three seconds of frames at scale 0 add nothing to the 0.1 s wait, although it is far longer
    // than the wait itself.
    w.run_for(3.0f);
    EXPECT_EQ(r.steps.size(), 1u);
    w.time().set_time_scale(1);
    // About six frames at full speed, enough for the whole 0.1 s, since none of it had elapsed
    // during the pause.
    w.run_for(0.2f);
    EXPECT_EQ(r.steps.size(), 2u);
}

// Takes pointers because the test changes the flag and reads the counter between frames, while the
// routine is suspended.
routine end_then_until(runner& me, const bool* ready, int* checks) {
    co_await engine::end_of_frame{};
    me.log().add("r:end of frame");
    // This lambda may have captures: it is a plain predicate, not a coroutine, and as a temporary
    // of the co_await expression it lives until the wait is over.
    co_await engine::wait_until([ready, checks] {
        // Counts the call whatever the answer, so the test can tell how often the predicate was
        // asked.
        ++*checks;
        return *ready;
    });
    me.log().add("r:ready");
}

TEST(Routine, EndOfFrameRunsAfterLateUpdateAndWaitUntilChecksEachLaterFrame) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    bool ready = true;  // already true: still resumes no earlier than the next frame
    int checks = 0;
    // Starts the routine from inside frame 1, so that its end-of-frame wait can finish in the same
    // frame. The frame check keeps later updates from starting another one.
    r.on_update = [&](probe& p) {
        if (p.time().frame_count() == 1) p.start_routine(end_then_until(r, &ready, &checks));
    };
    w.step(kFrame);
    // Adjacent journal entries: the routine resumed in the frame that started it, directly after
    // the late update.
    EXPECT_EQ(j.index("r:end of frame"), j.index("r:late") + 1);
    // By now the routine has reached wait_until with the flag true, yet the predicate has not been
    // asked: the first check belongs to the next frame.
    EXPECT_EQ(checks, 0);
    ready = false;
    w.step(kFrame);
    w.step(kFrame);
    // Two frames with the flag false cost one check each.
    EXPECT_EQ(checks, 2);
    ready = true;
    w.step(kFrame);
    EXPECT_EQ(j.count("r:ready"), 1);
    EXPECT_EQ(w.routine_count(), 0u);
}

// Every way a routine ends early: none resumes again, and its locals are released.
struct end_case {
    const char* name;
    // Gets both the owner and the handle, and each case uses what its way of ending needs. The
    // shared test expects exactly two recorded steps afterwards.
    std::function<void(runner& owner, engine::routine_handle h)> end;
};

class EndsEarly : public ::testing::TestWithParam<end_case> {};

TEST_P(EndsEarly, StopsForGood) {
    world w;
    journal j;
    engine::object& parent = w.create_object("parent");
    auto& r = parent.add_component<runner>(j);
    int alive = 0;
    auto h = r.start_routine(ticker(r, &alive));
    ASSERT_TRUE(h);
    w.step(kFrame);
    // One tick from the start and one from the frame.
    EXPECT_EQ(r.steps.size(), 2u);
    GetParam().end(r, h);
    // Three frames in which a routine that was still alive would add three more ticks.
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(w.routine_count(), 0u);
    // Matters for the case that switched the object off; the others find it active already.
    parent.set_active(true);
    w.step(kFrame);
    EXPECT_EQ(r.steps.size(), 2u);  // switching back on does not restart it
}

INSTANTIATE_TEST_SUITE_P(
    Routine, EndsEarly,
    ::testing::Values(end_case{"StoppedByHandle", [](runner& r, engine::routine_handle h) { r.stop_routine(h); }},
                      end_case{"StopAll", [](runner& r, engine::routine_handle) { r.stop_all_routines(); }},
                      end_case{"ObjectSwitchedOff", [](runner& r, engine::routine_handle) { r.object().set_active(false); }},
                      end_case{"ComponentDisabledDoesNotCount",
                               [](runner& r, engine::routine_handle h) {
                                   r.set_enabled(false);  // a disabled owner keeps running...
                                   // Shows the difference from switching the object off: the
                                   // routine ticks once more, which makes three steps.
                                   r.world().step(kFrame);
                                   EXPECT_EQ(r.steps.size(), 3u);
                                   // Drops that extra tick so that the shared check for two steps
                                   // holds for this case too.
                                   r.steps.pop_back();
                                   r.stop_routine(h);  // ...until stopped
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The owner's object leaving ends the routine; the owner may differ from the routine's logic.
struct owner_case {
    const char* name;
    std::function<void(engine::object& owner_object)> leave;
};

class OwnerLeaves : public ::testing::TestWithParam<owner_case> {};

// The ticks go to an object outside the owner's hierarchy that stays active throughout. If they
// stop, the cause can only be the owner leaving.
TEST_P(OwnerLeaves, EndsARoutineOwnedByAnotherComponent) {
    world w;
    journal j;
    engine::object& parent = w.create_object("parent");
    auto& owner = w.create_object("owner", &parent).add_component<runner>(j);
    auto& logic = w.create_object("logic").add_component<runner>(j);
    int alive = 0;
    // The component whose start_routine is called becomes the owner; the one passed to ticker is
    // merely used by the body.
    owner.start_routine(ticker(logic, &alive));
    w.step(kFrame);
    ASSERT_EQ(logic.steps.size(), 2u);
    GetParam().leave(owner.object());  // a destroy counts from the call, not from the flush
    w.step(kFrame);
    w.step(kFrame);
    // Still two, so not even the first frame after the owner left ran another segment.
    EXPECT_EQ(logic.steps.size(), 2u);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(w.routine_count(), 0u);
}

// Covers the owner's own object, its parent, and the component removed by itself while its object
// stays.
INSTANTIATE_TEST_SUITE_P(
    Routine, OwnerLeaves,
    ::testing::Values(owner_case{"SwitchedOff", [](engine::object& o) { o.set_active(false); }},
                      owner_case{"ParentSwitchedOff", [](engine::object& o) { o.parent()->set_active(false); }},
                      owner_case{"Destroyed", [](engine::object& o) { o.destroy(); }},
                      owner_case{"ParentDestroyed", [](engine::object& o) { o.parent()->destroy(); }},
                      owner_case{"ComponentDestroyed",
                                 [](engine::object& o) { o.world().destroy(*o.get_component<runner>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Routine, StartingOnAnInactiveOrDyingObjectIsRefusedWithALogLine) {
    world w;
    journal j;
    auto& r = w.create_object("sleeper").add_component<runner>(j);
    r.object().set_active(false);
    engine::log_capture logs;
    // Calling wait_once builds the routine without running its body. The first segment would run
    // inside start_routine, so a refusal leaves no trace in steps.
    auto h = r.start_routine(wait_once(r, 2, 0));
    EXPECT_FALSE(h);
    EXPECT_TRUE(r.steps.empty());  // not even the first segment
    EXPECT_TRUE(logs.contains("start_routine refused: 'sleeper'"));
    // Active again, so the second refusal can only come from the destroy.
    r.object().set_active(true);
    r.object().destroy();
    // No frame has run since the destroy call: the object counts as dying from that moment, and
    // the reference to the runner is still usable.
    EXPECT_FALSE(r.start_routine(wait_once(r, 2, 0)));
    EXPECT_EQ(logs.count("start_routine refused"), 2);
    EXPECT_EQ(w.routine_count(), 0u);
}

// A routine that ends itself, or its owner, from inside a segment.
struct self_case {
    const char* name;
    std::function<void(runner&)> act;
};

class FromInside : public ::testing::TestWithParam<self_case> {};

// The counter and the output belong to the test, so they remain valid when the owner goes. The
// function is taken by value and thus kept in the routine's frame, where it lives across the
// waits.
routine acts_from_inside(runner& me, int* alive, std::vector<std::string>* out, std::function<void(runner&)> act) {
    tracer t(alive);
    // Puts the action in the second segment, when start_routine has returned and the test has
    // stored the handle that the action may read from me.self.
    co_await engine::next_frame{};
    // The routine is running while its own end is requested, so its frame can't be released here;
    // the lines up to the next wait still execute.
    act(me);
    out->push_back("rest of segment");  // `me` may be going: write outside it
    // The routine ends at this wait, and its locals go with it.
    co_await engine::next_frame{};
    out->push_back("never");
}

TEST_P(FromInside, RunsOnToItsNextWaitAndEndsThere) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    int alive = 0;
    std::vector<std::string> out;
    r.self = r.start_routine(acts_from_inside(r, &alive, &out, GetParam().act));
    // The action runs in frame 1. The two further frames would give a surviving routine time to
    // write its last line.
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_THAT(out, ElementsAre("rest of segment"));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(w.routine_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, FromInside,
    ::testing::Values(self_case{"StopsItself", [](runner& me) { me.stop_routine(me.self); }},
                      self_case{"StopsAllOfItsOwner", [](runner& me) { me.stop_all_routines(); }},
                      self_case{"SwitchesItsOwnerOff", [](runner& me) { me.object().set_active(false); }},
                      self_case{"DestroysItsOwner", [](runner& me) { me.object().destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the handle by pointer because it is not known yet when the outer routine is created; it is
// read here, in frame 1, after the test has stored it.
routine inner_stops_outer(runner& me, const engine::routine_handle* outer) {
    // The outer routine is suspended in no wait at this point: it is in the middle of its
    // start_routine call, further up the stack.
    me.stop_routine(*outer);
    me.mark("inner first");
    co_await engine::next_frame{};
    me.mark("inner second");
}

routine outer_starts_inner(runner& me, const engine::routine_handle* outer) {
    co_await engine::next_frame{};
    // The inner routine's first segment runs inside this one's, and stops this one.
    me.start_routine(inner_stops_outer(me, outer));
    // Still reached, because a stop lets the running segment finish.
    me.mark("outer second");
    co_await engine::next_frame{};
    me.mark("outer never");
}

TEST(Routine, NestedStartsAndStopsFromInsideSegments) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    engine::routine_handle outer;
    // The address of the handle goes in before the handle has a value. That works because the
    // routine first reads it after its next_frame wait.
    outer = r.start_routine(outer_starts_inner(r, &outer));
    w.step(kFrame);
    w.step(kFrame);
    w.step(kFrame);
    // Frame 1 gives the first two entries, since the inner start runs nested within the outer
    // segment. Frame 2 resumes only the inner routine, and frame 3 adds nothing.
    EXPECT_THAT(r.steps, ElementsAre("inner first", "outer second", "inner second"));
    EXPECT_EQ(w.routine_count(), 0u);
}

routine stops_in_predicate(runner& me, int* alive) {
    tracer t(alive);
    co_await engine::wait_until([&me] {
        // Stops the routine while the predicate stored in its own frame is executing. The first
        // check comes in a frame, not at the start, so self is already set.
        me.stop_routine(me.self);
        // The true answer must not resume the routine: the stop wins, and the mark below is not
        // reached.
        return true;
    });
    me.mark("never");
}

TEST(Routine, APredicateThatStopsItsOwnRoutineIsSafe) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    int alive = 0;
    r.self = r.start_routine(stops_in_predicate(r, &alive));
    w.step(kFrame);
    w.step(kFrame);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(w.routine_count(), 0u);
}

// Calls back into the routine system from a destructor, with the handle of the very routine whose
// frame is being destroyed.
struct stopper {
    runner* r;
    ~stopper() { r->stop_routine(r->self); }
};

routine with_stopper(runner& me) {
    // Built in the first segment, so it exists as soon as start_routine returns and is destroyed
    // with the frame.
    stopper s{&me};
    for (;;) co_await engine::next_frame{};
}

TEST(Routine, ALocalsDestructorMayStopRoutinesWhileItsFrameDies) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    r.self = r.start_routine(with_stopper(r));
    // The stop destroys the frame, which runs the destructor above, which asks for the same stop
    // again. The nested call has to do nothing.
    r.stop_routine(r.self);
    // No step in between: stopping a suspended routine takes it out of the count at once.
    EXPECT_EQ(w.routine_count(), 0u);
    r.self = r.start_routine(with_stopper(r));  // and the same while the world tears down
}

// Waits first, so the throw happens while the world is stepping and not inside start_routine.
routine throws_later() {
    co_await engine::next_frame{};
    throw std::runtime_error("boom");
}

TEST(Routine, AnExceptionEndsTheRoutineWithALogLine) {
    world w;
    journal j;
    auto& r = w.create_object("r").add_component<runner>(j);
    engine::log_capture logs;
    r.start_routine(throws_later());
    // The exception must not leave this call; it ends the routine, and its text goes to the log.
    w.step(kFrame);
    EXPECT_TRUE(logs.contains("boom"));
    EXPECT_EQ(w.routine_count(), 0u);
}

}  // namespace
}  // namespace core_test
