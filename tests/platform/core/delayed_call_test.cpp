// Delayed calls: timing, order, cancelling, and who still gets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/world.h"
#include "tests/platform/core/probe.h"

namespace core_test {
namespace {

using engine::world;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component whose three methods serve as targets for delayed calls. Each run leaves a line such
// as "k.A" in out, and A and C can then run extra code supplied by the test, which is how calls
// that schedule, cancel or destroy from within a call are set up.
struct caller : engine::component {
    std::vector<std::string>* out = nullptr;
    std::function<void(caller&)> inside_a, inside_c;
    // Stays -1 until a call has run, which the timing test uses as its stop condition; later calls
    // overwrite it.
    long fired_frame = -1;
    void record(const char* m) {
        fired_frame = time().frame_count();
        if (out) out->push_back(object().name() + "." + m);
    }
    void A() {
        record("A");
        // The line is recorded before the extra code runs, so whatever that code triggers comes
        // after it in the list.
        if (inside_a) inside_a(*this);
    }
    void B() { record("B"); }
    void C() {
        record("C");
        if (inside_c) inside_c(*this);
    }
};

std::string owner_name(int i) {
    std::string s = "o";
    s += std::to_string(i);
    return s;
}

// The component keeps a pointer to out, so the vector has to live for as long as calls can run.
caller& add_caller(world& w, std::vector<std::string>& out, std::string name, engine::object* parent = nullptr) {
    auto& c = w.create_object(std::move(name), parent).add_component<caller>();
    c.out = &out;
    return c;
}

struct timing_case {
    float delay, dt;
    long frame;  // the frame (counted from 1) in which the call runs
};

class CallTiming : public ::testing::TestWithParam<timing_case> {};

TEST_P(CallTiming, RunsInTheFrameItFallsDue) {
    const auto& c = GetParam();
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    k.invoke(&caller::A, c.delay);
    // The loop allows five frames beyond the expected one, so a call that is late or never comes
    // ends in a failed comparison and not in an endless loop. It stops at the first run, so the
    // count of one below covers the frames up to then.
    for (int i = 0; i < c.frame + 5 && k.fired_frame < 0; ++i) w.step(c.dt);
    EXPECT_EQ(k.fired_frame, c.frame);
    EXPECT_EQ(out.size(), 1u);  // single-shot
}

// With steps of 1/30 s a delay of 0.1 s falls due in frame 3, though neither number is exact in
// binary, so rounding must not push the call into frame 4. Zero and negative delays both run in
// the first frame.
INSTANTIATE_TEST_SUITE_P(DelayedCall, CallTiming,
                         ::testing::Values(timing_case{1.0f, 1.0f / 30, 30}, timing_case{0.1f, 1.0f / 30, 3},
                                           timing_case{1.0f, 0.02f, 50}, timing_case{1.2f, 0.02f, 60},
                                           timing_case{0.5f, 1.0f / 60, 30}, timing_case{0, 1.0f / 30, 1},
                                           timing_case{-3, 1.0f / 30, 1}));

TEST(DelayedCall, SeveralPendingCallsOfOneMethodAndCancellingByMethod) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    k.invoke(&caller::A, 0.1f);
    // A second call of the same method does not replace the first: both A calls count, which with
    // B makes three pending. Cancelling by method then takes both A calls and leaves B.
    k.invoke(&caller::A, 0.2f);
    k.invoke(&caller::B, 0.1f);
    EXPECT_TRUE(k.is_invoking(&caller::A));
    EXPECT_FALSE(k.is_invoking(&caller::C));
    EXPECT_EQ(w.pending_invoke_count(), 3u);
    k.cancel_invoke(&caller::A);
    EXPECT_FALSE(k.is_invoking(&caller::A));
    EXPECT_TRUE(k.is_invoking());
    w.run_for(0.5f);
    EXPECT_THAT(out, ElementsAre("k.B"));
    EXPECT_FALSE(k.is_invoking());
    k.invoke(&caller::A, 0.1f);
    k.invoke(&caller::B, 0.1f);
    // Without an argument the cancel covers every method of this component, so neither call adds a
    // line.
    k.cancel_invoke();
    w.run_for(0.5f);
    EXPECT_THAT(out, ElementsAre("k.B"));
    EXPECT_EQ(w.pending_invoke_count(), 0u);
}

TEST(DelayedCall, CallsDueInOneFrameRunInDueThenSchedulingOrder) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    auto& m = add_caller(w, out, "m");
    k.invoke(&caller::A, 0.3f);
    m.invoke(&caller::B, 0.1f);
    k.invoke(&caller::C, 0.2f);
    k.invoke(&caller::B, 0.1f);
    m.invoke(&caller::A, 0.1f);
    // The step of 0.333 s passes the latest due time of 0.3 s. The three calls due at 0.1 s keep
    // the order they were scheduled in, across both components; then come 0.2 s and 0.3 s.
    w.step(1.0f / 3);  // one long frame: all due together
    EXPECT_THAT(out, ElementsAre("m.B", "k.B", "m.A", "k.C", "k.A"));
}

TEST(DelayedCall, CancelDropsCallsDueThisFrameThatHaveNotRun) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    auto& m = add_caller(w, out, "m");
    // k.A runs first, when the other four calls are already due in the same step. It drops all of
    // m's calls but only the B call of k, so k.C survives although it shares its due time with the
    // dropped one.
    k.inside_a = [&](caller& self) {
        m.cancel_invoke();
        self.cancel_invoke(&caller::B);
    };
    k.invoke(&caller::A, 0.1f);
    m.invoke(&caller::B, 0.1f);  // same due time, scheduled later
    m.invoke(&caller::C, 0.2f);
    k.invoke(&caller::B, 0.15f);
    k.invoke(&caller::C, 0.15f);
    w.step(1.0f / 3);
    EXPECT_THAT(out, ElementsAre("k.A", "k.C"));
    EXPECT_EQ(w.pending_invoke_count(), 0u);
}

TEST(DelayedCall, ACallScheduledWhileCallsRunWaitsForTheNextFrame) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    auto& m = add_caller(w, out, "m");
    bool pending_inside = false;
    k.inside_a = [&](caller& self) {
        // A delay of 0 is due at once, yet the call must wait: if it ran in the same frame, a
        // method that schedules itself with 0 would keep the step from ever ending.
        self.invoke(&caller::B, 0);
        self.invoke(&caller::C, 0);
        // The new call is visible to is_invoking straight away, even while the frame's calls are
        // still running.
        pending_inside = self.is_invoking(&caller::B);
    };
    m.inside_a = [&](caller&) { k.cancel_invoke(&caller::C); };  // runs after k.A in the same frame
    k.invoke(&caller::A, 0);
    m.invoke(&caller::A, 0);
    w.step(kFrame);
    EXPECT_THAT(out, ElementsAre("k.A", "m.A"));
    EXPECT_TRUE(pending_inside);
    EXPECT_TRUE(k.is_invoking(&caller::B));
    EXPECT_FALSE(k.is_invoking(&caller::C));
    EXPECT_EQ(w.pending_invoke_count(), 1u);
    w.step(kFrame);
    EXPECT_THAT(out, ElementsAre("k.A", "m.A", "k.B"));
}

// Delayed calls keep firing for a switched-off component, and stop once it is destroyed.
struct owner_case {
    const char* name;
    std::function<void(caller&)> change;
    // Tells whether the call due at 0.5 s still runs after the change.
    bool fires;
};

class CallOwner : public ::testing::TestWithParam<owner_case> {};

TEST_P(CallOwner, DecidesWhetherPendingCallsRun) {
    world w;
    std::vector<std::string> out;
    engine::object& parent = w.create_object("parent");
    auto& k = add_caller(w, out, "k", &parent);
    k.invoke(&caller::A, 0.5f);
    // This call lies far beyond the end of the test, so it shows whether the queue itself was
    // emptied: one entry is left for a live owner, none for a destroyed one.
    k.invoke(&caller::B, 100.0f);
    w.step(kFrame);
    GetParam().change(k);
    // In the destroying cases k is gone once this has run, so the checks below look only at the
    // list and the world.
    w.run_for(1.0f);
    EXPECT_EQ(out.size(), GetParam().fires ? 1u : 0u);
    // A destroyed owner's calls leave the queue with it, long delays included.
    EXPECT_EQ(w.pending_invoke_count(), GetParam().fires ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    DelayedCall, CallOwner,
    ::testing::Values(owner_case{"Disabled", [](caller& k) { k.set_enabled(false); }, true},
                      owner_case{"ObjectSwitchedOff", [](caller& k) { k.object().set_active(false); }, true},
                      owner_case{"ParentSwitchedOff", [](caller& k) { k.object().parent()->set_active(false); }, true},
                      owner_case{"ComponentDestroyed", [](caller& k) { k.world().destroy(k); }, false},
                      owner_case{"ObjectDestroyed", [](caller& k) { k.object().destroy(); }, false},
                      owner_case{"ParentDestroyed", [](caller& k) { k.object().parent()->destroy(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCall, AnOwnerDestroyedByAnEarlierCallLosesItsCallsDueThisFrame) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    auto& m = add_caller(w, out, "m");
    // Both calls are due at 0.1 s and k.A was scheduled first. m's object still exists until the
    // frame ends, but being marked for destruction is enough to stop its call.
    k.inside_a = [&](caller&) { m.object().destroy(); };
    k.invoke(&caller::A, 0.1f);
    m.invoke(&caller::A, 0.1f);
    w.step(1.0f / 3);
    EXPECT_THAT(out, ElementsAre("k.A"));
}

TEST(DelayedCall, TimeScaleZeroHoldsCallsUntilTimeMovesAgain) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    k.invoke(&caller::A, 0.1f);
    w.time().set_time_scale(0);
    // Frames pass but scaled time stands still, so the call stays 0.1 s away however long this
    // runs. Afterwards 0.2 s of moving time is enough.
    w.run_for(2.0f);
    EXPECT_THAT(out, IsEmpty());
    w.time().set_time_scale(1);
    w.run_for(0.2f);
    EXPECT_THAT(out, ElementsAre("k.A"));
}

TEST(DelayedCall, ADelayThatIsNotANumberLogsAndRunsNextFrame) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    engine::log_capture logs;
    // NaN compares false with every time, so a due time built from it would never be reached. The
    // call is treated like one without delay and runs in frame 1.
    k.invoke(&caller::A, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(logs.contains("not a number"));
    w.step(kFrame);
    EXPECT_EQ(k.fired_frame, 1);
}

// Random schedules, cancels and calls that schedule or cancel, against a plain model of the
// rules: a call runs in the first frame whose time reaches its due time, calls of one frame run
// by due time then scheduling order, calls scheduled while calls run wait for the next frame,
// a cancel also drops calls due this frame. A schedules B on its owner; C cancels the next
// owner's B calls.
TEST(DelayedCall, MatchesAModelUnderRandomScheduleAndCancel) {
    constexpr int kOwners = 4;
    world w;
    std::vector<std::string> got, want;
    std::vector<caller*> owners;
    for (int i = 0; i < kOwners; ++i) owners.push_back(&add_caller(w, got, owner_name(i)));

    // One scheduled call as the model sees it. The pair of due and seq gives the running order,
    // with seq settling equal due times.
    struct entry {
        double due;
        std::uint64_t seq;
        int owner, method;  // 0 A, 1 B, 2 C
        // Cancelled and finished entries are only marked and get erased after the frame, so a
        // cancel during the frame's loop does not move the others.
        bool gone;
    };
    std::vector<entry> model;
    std::uint64_t seq = 0;
    // Delays fall half a frame away from any frame time, or are 0.
    auto delay_of = [](unsigned n) { return n % 5 == 0 ? 0.0f : (static_cast<float>(n % 17) + 0.5f) / 30.0f; };
    // The world and the model each count their own draws of the delay for a nested B call. The
    // delays agree only as long as both run their A calls in the same order; a draw of 3, for
    // example, gives 3.5 / 30 s.
    unsigned world_draws = 0, model_draws = 0;
    void (caller::*methods[])() = {&caller::A, &caller::B, &caller::C};

    auto model_schedule = [&](int owner, int method, float delay) {
        // Between frames the clock still shows the time of the last step, and the delay counts
        // from there. The model must therefore record the call before the next step.
        model.push_back({w.time().time_precise() + delay, seq++, owner, method, false});
    };
    auto model_cancel = [&](int owner, int method) {  // method -1: all
        for (auto& e : model)
            if (e.owner == owner && (method < 0 || e.method == method)) e.gone = true;
    };
    for (int i = 0; i < kOwners; ++i) {
        owners[i]->inside_a = [&](caller& self) { self.invoke(&caller::B, delay_of(world_draws++)); };
        // The index is captured by value because the loop variable is gone when the call runs. The
        // last owner wraps round, so o3 cancels the B calls of o0.
        owners[i]->inside_c = [&, i](caller&) { owners[(i + 1) % kOwners]->cancel_invoke(&caller::B); };
    }
    // The fixed seed gives the same operations on every run, so the frame number in a failure
    // message can be reached again.
    std::mt19937 rng(1234);
    for (int frame = 0; frame < 1000; ++frame) {
        // The test body's own operations between frames.
        int ops = static_cast<int>(rng() % 6);
        for (int op = 0; op < ops; ++op) {
            int owner = static_cast<int>(rng() % kOwners);
            unsigned r = rng() % 10;
            // Out of ten draws on average seven schedule a call, two cancel one method and one
            // cancels everything the owner has.
            if (r < 7) {
                int method = static_cast<int>(rng() % 3);
                float delay = delay_of(static_cast<unsigned>(rng()));
                owners[owner]->invoke(methods[method], delay);
                model_schedule(owner, method, delay);
            } else if (r < 9) {
                int method = static_cast<int>(rng() % 3);
                owners[owner]->cancel_invoke(methods[method]);
                model_cancel(owner, method);
            } else {
                owners[owner]->cancel_invoke();
                model_cancel(owner, -1);
            }
        }
        w.step(kFrame);
        // The same frame in the model.
        const double now = w.time().time_precise();
        // Calls that A schedules in the loop below get a seq at or above this limit and so wait
        // for the next frame, even with a delay of 0.
        const std::uint64_t limit = seq;
        // The earliest call is searched afresh on each pass, because the call just run may have
        // cancelled others that were due.
        for (;;) {
            entry* best = nullptr;
            for (auto& e : model)
                if (!e.gone && e.seq < limit && e.due <= now &&
                    (!best || std::tie(e.due, e.seq) < std::tie(best->due, best->seq)))
                    best = &e;
            if (!best) break;
            best->gone = true;
            // Copied out before the push_back below, which may move the entries and leave best
            // pointing at freed memory.
            const int owner = best->owner, method = best->method;
            want.push_back(owner_name(owner) + "." + "ABC"[method]);
            if (method == 0) model.push_back({now + delay_of(model_draws++), seq++, owner, 1, false});
            if (method == 2) model_cancel((owner + 1) % kOwners, 1);
        }
        // With the marked entries gone, the model's size is the number of pending calls and can be
        // compared with the world's.
        std::erase_if(model, [](const entry& e) { return e.gone; });
        ASSERT_EQ(got, want) << "frame " << frame;
        ASSERT_EQ(w.pending_invoke_count(), model.size()) << "frame " << frame;
        for (int i = 0; i < kOwners; ++i)
            for (int m = 0; m < 3; ++m) {
                bool pending = std::any_of(model.begin(), model.end(),
                                           [&](const entry& e) { return e.owner == i && e.method == m; });
                ASSERT_EQ(owners[i]->is_invoking(methods[m]), pending) << "frame " << frame;
            }
    }
    EXPECT_GT(got.size(), 800u);  // not a vacuous run
}

TEST(DelayedCall, ManyCancelledCallsLeaveTheOthersOnTime) {
    world w;
    std::vector<std::string> out;
    auto& k = add_caller(w, out, "k");
    auto& m = add_caller(w, out, "m");
    std::vector<double> dues;
    for (int i = 0; i < 300; ++i) {
        // 37 shares no factor with 300, so each delay from 0.005 s to 2.995 s occurs exactly once;
        // i = 1 gives 0.375 s.
        float d = (static_cast<float>((i * 37) % 300) + 0.5f) / 100.0f;  // shuffled over 3 s
        if (i % 3 == 0) {
            m.invoke(&caller::B, d);
            dues.push_back(d);
        } else {
            k.invoke(&caller::A, d);
        }
    }
    k.cancel_invoke();  // two thirds of the queue
    EXPECT_EQ(w.pending_invoke_count(), 100u);
    for (int f = 0; f < 120; ++f) {
        double before = w.time().time_precise();
        std::size_t ran = out.size();
        w.step(kFrame);
        double now = w.time().time_precise();
        // The range leaves out the old time and includes the new one, so each due time is counted
        // in exactly one frame. The delays can be compared with the clock directly because they
        // were scheduled at time 0.
        auto due_now = std::count_if(dues.begin(), dues.end(), [&](double d) { return d > before && d <= now; });
        ASSERT_EQ(static_cast<long>(out.size() - ran), due_now) << "frame " << f;
    }
    EXPECT_EQ(out, std::vector<std::string>(100, "m.B"));
}

}  // namespace
}  // namespace core_test
