// The animator's state machine: triggers, conditions, exit times, cross-fades, update modes.

#include <gtest/gtest.h>

#include "tests/platform/anim/anim_fixture.h"

namespace anim_test {
namespace {

using engine::condition_mode;
using engine::when_trigger;

// Drives the animator through its public calls, stepping the world by a fixed frame time and
// reading back the state, clips, time and triggers. Most tests start from the fixture's two
// looping states and add only the transitions they need. Transitions are set up before the
// controller is handed over; parameters are mostly set after it. The frame time of 0.125 s adds up
// exactly, so tests can stop right on an exit time or the end of a fade.
TEST(Animator, TriggerStaysLatchedUntilTheTransitionTestingItFires) {
    rig r;
    auto c = two_states();
    // A duration of 0 switches state within one frame, with no fade in between.
    c->add_transition("A", "B", {when_trigger("go")}).duration = 0;
    c->add_transition("B", "A", {when_trigger("back")}).duration = 0;
    r.use(c);

    // No transition out of A tests "back": it waits, latched, however many frames pass.
    r.anim.set_trigger("back");
    r.frames(5);
    EXPECT_EQ(r.state(), "A");
    EXPECT_TRUE(r.anim.trigger_set("back"));

    r.anim.set_trigger("go");
    r.frames(1);
    EXPECT_EQ(r.state(), "B");
    // Taking the transition uses up the trigger it tested, and no other.
    EXPECT_FALSE(r.anim.trigger_set("go"));
    EXPECT_TRUE(r.anim.trigger_set("back"));  // one transition per frame

    // Now in B, whose transition tests "back", so the trigger set long before fires at once.
    r.frames(1);
    EXPECT_EQ(r.state(), "A");
    EXPECT_FALSE(r.anim.trigger_set("back"));
}

TEST(Animator, TriggerSetDuringACrossFadeWaitsForTheFadeToEnd) {
    rig r;
    auto c = two_states();
    // The fade lasts four frames of 0.125 s, counted from the frame after the one that starts it.
    c->add_transition("A", "B", {when_trigger("go")}).duration = 0.5f;
    c->add_transition("B", "A", {when_trigger("back")}).duration = 0;
    r.use(c);
    r.frames(1);
    r.anim.set_trigger("go");
    r.frames(1);
    ASSERT_TRUE(r.anim.is_in_transition());
    r.anim.set_trigger("back");
    r.frames(3);  // 0.375 s into the 0.5 s fade
    EXPECT_TRUE(r.anim.trigger_set("back"));
    r.frames(1);  // the fade ends and B's own transitions are tried the same frame
    EXPECT_FALSE(r.anim.is_in_transition());
    EXPECT_EQ(r.state(), "A");
    EXPECT_FALSE(r.anim.trigger_set("back"));
}

// One row of the condition table. The setter is a plain function pointer, so its lambda can
// capture nothing and must do all its work through the animator passed in.
struct condition_case {
    const char* label;
    std::vector<engine::transition_condition> conditions;
    void (*set)(engine::animator&);
    bool fires;
};

TEST(Animator, ConditionsAllHaveToHold) {
    using engine::when_false;
    using engine::when_greater;
    using engine::when_int;
    using engine::when_less;
    using engine::when_true;
    // Several rows sit right on a limit: 0.5 is neither greater nor less than 0.5, and 3 is not
    // below 3. A bool that was never set reads as false, which is why "bool false" fires with an
    // empty setter.
    const condition_case cases[] = {
        {"bool true", {when_true("b")}, [](engine::animator& a) { a.set_bool("b", true); }, true},
        {"bool unset", {when_true("b")}, [](engine::animator&) {}, false},
        {"bool false", {when_false("b")}, [](engine::animator&) {}, true},
        {"float above", {when_greater("f", 0.5f)}, [](engine::animator& a) { a.set_float("f", 0.6f); }, true},
        {"float equal is not greater", {when_greater("f", 0.5f)}, [](engine::animator& a) { a.set_float("f", 0.5f); }, false},
        {"float below", {when_less("f", 0.5f)}, [](engine::animator& a) { a.set_float("f", 0.4f); }, true},
        {"float not below", {when_less("f", 0.5f)}, [](engine::animator& a) { a.set_float("f", 0.5f); }, false},
        {"int equals", {when_int(condition_mode::int_equals, "i", 3)}, [](engine::animator& a) { a.set_integer("i", 3); }, true},
        {"int differs", {when_int(condition_mode::int_not_equal, "i", 3)}, [](engine::animator& a) { a.set_integer("i", 3); }, false},
        {"int above", {when_int(condition_mode::int_greater, "i", 3)}, [](engine::animator& a) { a.set_integer("i", 4); }, true},
        {"int below", {when_int(condition_mode::int_less, "i", 3)}, [](engine::animator& a) { a.set_integer("i", 3); }, false},
        {"both hold",
         {when_true("b"), when_greater("f", 1)},
         [](engine::animator& a) {
             a.set_bool("b", true);
             a.set_float("f", 2);
         },
         true},
        {"one of two holds",
         {when_true("b"), when_greater("f", 1)},
         [](engine::animator& a) { a.set_float("f", 2); },
         false},
        {"trigger and bool, bool missing: trigger kept",
         {when_trigger("t"), when_true("b")},
         [](engine::animator& a) { a.set_trigger("t"); },
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        rig r;
        auto c = two_states();
        c->add_transition("A", "B", k.conditions).duration = 0;
        r.use(c);
        k.set(r.anim);
        // One frame is enough for a transition of duration 0. The second shows that a row expected
        // to stay in A is not merely late.
        r.frames(2);
        EXPECT_EQ(r.state(), k.fires ? "B" : "A");
    }
    // A trigger that did not fire its transition stays latched.
    rig r;
    auto c = two_states();
    // Only the trigger is set below, so the pair never holds. A trigger must not be used up by a
    // transition that another condition holds back.
    c->add_transition("A", "B", {when_trigger("t"), engine::when_true("b")});
    r.use(c);
    r.anim.set_trigger("t");
    r.frames(2);
    EXPECT_TRUE(r.anim.trigger_set("t"));
}

TEST(Animator, ExitTimeOnAClipThatPlaysOnce) {
    rig r;
    auto c = two_states(1, false);
    auto& t = c->add_transition("A", "B");
    t.has_exit_time = true;
    // Exit time is a fraction of the clip, here 0.75 of 1 s. It fires on the frame that lands
    // exactly on it, the sixth.
    t.exit_time = 0.75f;
    t.duration = 0;
    r.use(c);
    r.frames(5);  // 0.625 s
    EXPECT_EQ(r.state(), "A");
    r.frames(1);  // 0.75 s: reached
    EXPECT_EQ(r.state(), "B");
}

TEST(Animator, ExitTimeBelowOneComesRoundOncePerLoop) {
    rig r;
    auto c = two_states(1, true);
    auto& t = c->add_transition("A", "B", {engine::when_true("go")});
    t.has_exit_time = true;
    // On a looping clip this mark lies at 0.5, 1.5, 2.5 and so on. A frame has to reach or cross
    // one of them while the conditions hold.
    t.exit_time = 0.5f;
    t.duration = 0;
    r.use(c);
    r.frames(6);  // 0.75: the 0.5 mark went by while "go" was false
    r.anim.set_bool("go", true);
    // "go" turned true at 0.75, after the first mark, so these five frames pass without a switch
    // and the next one meets the mark at 1.5.
    r.frames(5);  // 1.375
    EXPECT_EQ(r.state(), "A");
    r.frames(1);  // 1.5
    EXPECT_EQ(r.state(), "B");
}

TEST(Animator, ExitTimeFromOneOnStaysReached) {
    rig r;
    auto c = two_states(1, true);
    auto& t = c->add_transition("A", "B", {engine::when_true("go")});
    t.has_exit_time = true;
    // From 1 on, the exit time is compared with the total number of passes played, so it does not
    // come round again with each loop.
    t.exit_time = 1.0f;
    t.duration = 0;
    r.use(c);
    r.frames(12);  // 1.5
    r.anim.set_bool("go", true);
    // At 1.5 passes the mark of 1 is already behind. The switch comes on the next frame after "go"
    // turns true, without waiting for 2.
    r.frames(1);
    EXPECT_EQ(r.state(), "B");
}

TEST(Animator, ExitTimePassedDuringTheFadeInStillCounts) {
    // B is short: its exit time goes by while the fade into it runs.
    rig r;
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("A", slide("a", 1, true));
    // Half of this 0.5 s clip is 0.25 s, reached halfway through the 0.5 s fade that leads here.
    c->add_state("B", slide("b", 0.5f, false));
    c->add_state("C", slide("c", 1, true));
    c->add_transition("A", "B", {when_trigger("go")}).duration = 0.5f;
    auto& t = c->add_transition("B", "C");
    t.has_exit_time = true;
    t.exit_time = 0.5f;
    t.duration = 0;
    r.use(c);
    r.anim.set_trigger("go");
    r.frames(1);
    ASSERT_EQ(r.anim.next_state_name(), "B");
    // The frame that ends the fade takes B from 0.375 to 0.5 s and does not itself cross 0.25. The
    // exit must therefore count the whole time B has played, or C would never be reached.
    r.frames(4);  // the fade ends 0.5 s into B, past its 0.25 s exit time
    EXPECT_EQ(r.state(), "C");
}

TEST(Animator, CrossFadeReportsBothClipsAndBlendsThePose) {
    rig r;
    // Neither clip loops, so the arm's x is the clip time in A and its negative in B.
    auto c = two_states(1, false);
    c->add_transition("A", "B", {when_trigger("go")}).duration = 0.5f;
    r.use(c);
    r.frames(4);  // A at 0.5 s: Arm at x = 0.5
    EXPECT_NEAR(r.arm.transform().local_position().x, 0.5f, 1e-5f);
    EXPECT_EQ(r.anim.current_clip_names(), std::vector<std::string>{"a"});

    r.anim.set_trigger("go");
    r.frames(1);  // fade starts: B entered at 0
    // A keeps playing while it fades out: 0.5 s, then three frames, gives 0.875. B was entered on
    // the first of those frames and has had only two, so it is at 0.25.
    r.frames(2);  // 0.25 s into the fade
    EXPECT_TRUE(r.anim.is_in_transition());
    EXPECT_EQ(r.anim.current_clip_names(), (std::vector<std::string>{"a", "b"}));
    // Until the fade ends, the single clip name is still that of the state being left.
    EXPECT_EQ(r.anim.current_clip_name(), "a");
    auto clips = r.anim.current_clips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NEAR(clips[1].weight, 0.5f, 1e-5f);
    // A at 0.875 (x 0.875), B at 0.25 (x -0.25), halfway: 0.3125.
    EXPECT_NEAR(r.arm.transform().local_position().x, 0.3125f, 1e-5f);

    // These two frames complete the 0.5 s fade, after which the old clip is no longer listed.
    r.frames(2);
    EXPECT_FALSE(r.anim.is_in_transition());
    EXPECT_EQ(r.anim.current_clip_names(), std::vector<std::string>{"b"});
    EXPECT_EQ(r.state(), "B");
}

TEST(Animator, AnyStateTransitionInterruptsAFadeButNotItsOwnState) {
    rig r;
    auto c = two_states();
    c->add_state("Die", slide("die", 1, false));
    // At 1 s this fade is far from over when "die" is set two frames in.
    c->add_transition("A", "B", {when_trigger("go")}).duration = 1;
    c->add_any_state_transition("Die", {when_trigger("die")}).duration = 0.25f;
    r.use(c);
    r.anim.set_trigger("go");
    r.frames(2);
    ASSERT_TRUE(r.anim.is_in_transition());
    r.anim.set_trigger("die");
    r.frames(1);
    // The interrupted fade goes on from where it was heading.
    EXPECT_EQ(r.anim.current_clip_names(), (std::vector<std::string>{"b", "die"}));
    // Two frames of 0.125 s fill the 0.25 s fade into "Die".
    r.frames(2);
    EXPECT_EQ(r.state(), "Die");
    EXPECT_FALSE(r.anim.is_in_transition());

    // Already dying: the any-state transition does not restart it and leaves the trigger set.
    r.frames(2);
    const float t = r.anim.playback_time();
    r.anim.set_trigger("die");
    r.frames(1);
    // Time moved on by exactly one frame; a restart would have put it back near 0.
    EXPECT_FLOAT_EQ(r.anim.playback_time(), t + dt);
    EXPECT_TRUE(r.anim.trigger_set("die"));
}

TEST(Animator, UpdateModeDecidesWhetherTimeScaleZeroStopsIt) {
    for (auto mode : {engine::animation_update_mode::normal, engine::animation_update_mode::unscaled_time}) {
        const bool unscaled = mode == engine::animation_update_mode::unscaled_time;
        SCOPED_TRACE(unscaled ? "unscaled" : "normal");
        rig r;
        auto c = two_states();
        c->add_transition("A", "B", {when_trigger("go")}).duration = 0;
        r.anim.update_mode = mode;
        r.use(c);
        // Scaled time stands still from here on, so in normal mode nothing moves and the trigger
        // is not even tested.
        r.w.time().set_time_scale(0);
        r.anim.set_trigger("go");
        r.frames(4);
        EXPECT_EQ(r.state(), unscaled ? "B" : "A");
        EXPECT_EQ(r.anim.trigger_set("go"), !unscaled);
        // The first of the four frames takes the transition and enters B at 0, which leaves three
        // frames of playback.
        EXPECT_FLOAT_EQ(r.anim.playback_time(), unscaled ? 3 * dt : 0);
    }
}

TEST(Animator, SpeedsMultiply) {
    rig r;
    auto c = two_states();
    // Index 0 is "A", the first state added and the one that plays.
    c->states[0].speed = 2;
    c->states[0].speed_parameter = "mul";
    r.use(c);
    r.anim.speed = 0.5f;
    r.anim.set_float("mul", 3);
    r.frames(2);
    // The animator's speed, the state's speed and the parameter are multiplied: 0.25 s * 0.5 * 2 *
    // 3 = 0.75 s.
    EXPECT_FLOAT_EQ(r.anim.playback_time(), 2 * dt * 0.5f * 2 * 3);
    // The clip is 1 s long, so seconds and fractions of it are the same number.
    EXPECT_FLOAT_EQ(r.anim.normalized_time(), r.anim.playback_time());
}

TEST(Animator, DeclaredParametersGetDefaultsAndUndeclaredOnesAreStored) {
    rig r;
    auto c = two_states();
    // The default is given as a number whatever the type; for a boolean, 1 means true.
    c->add_parameter("grounded", engine::parameter_type::boolean, 1);
    c->add_parameter("speed", engine::parameter_type::floating, 2.5f);
    c->add_parameter("count", engine::parameter_type::integer, 3);
    r.anim.set_float("speed", 7);  // stored before the controller: kept
    r.use(c);
    EXPECT_TRUE(r.anim.get_bool("grounded"));
    EXPECT_FLOAT_EQ(r.anim.get_float("speed"), 7);
    EXPECT_EQ(r.anim.get_integer("count"), 3);
    // No declaration is needed to store a value, and neither stepping nor the controller removes
    // it.
    r.anim.set_integer("whatever", 9);
    r.anim.set_trigger("nobody");
    r.frames(2);
    EXPECT_EQ(r.anim.get_integer("whatever"), 9);
    EXPECT_TRUE(r.anim.trigger_set("nobody"));
}

TEST(Animator, ConditionsOnParametersNobodyDeclaredHoldOnceTheyAreSetAndFollowTheirValues) {
    rig r;
    auto c = two_states();
    c->add_transition("A", "B", {engine::when_true("run"), engine::when_greater("pace", 1)}).duration = 0;
    // The way back tests "run" alone, so the last part of the test can return to A and try the
    // first transition again.
    c->add_transition("B", "A", {engine::when_false("run")}).duration = 0;
    r.use(c);
    r.frames(3);  // neither parameter exists yet: both read as their defaults
    EXPECT_EQ(r.state(), "A");
    r.anim.set_bool("run", true);
    r.frames(2);
    EXPECT_EQ(r.state(), "A");  // "pace" still missing
    r.anim.set_float("pace", 2);
    r.frames(1);
    EXPECT_EQ(r.state(), "B");
    r.anim.set_bool("run", false);
    r.frames(1);
    EXPECT_EQ(r.state(), "A");
    r.anim.set_bool("run", true);
    r.anim.set_float("pace", 0.5f);
    // "run" is true again but 0.5 is not greater than 1. The pair held earlier, yet each frame
    // tests the present values.
    r.frames(2);
    EXPECT_EQ(r.state(), "A");
}

TEST(Animator, WithoutAControllerItOnlyKeepsParameters) {
    engine::world w;
    auto& a = w.create_object("Fader").add_component<engine::animator>();
    a.set_trigger("close");
    // Stepping without a controller does no harm and leaves the trigger set.
    for (int i = 0; i < 3; ++i) w.step(dt);
    EXPECT_TRUE(a.trigger_set("close"));
    EXPECT_EQ(a.current_clip_name(), "");
    engine::log_capture log;
    EXPECT_FALSE(a.play("Anything"));
    EXPECT_TRUE(log.contains("no controller"));
}

TEST(Animator, PlaySwitchesAtOnceAndRefusesUnknownStates) {
    rig r;
    r.use(two_states());
    r.frames(1);
    // The second argument is a fraction of the clip. Both it and the new state can be read back
    // before any frame runs.
    EXPECT_TRUE(r.anim.play("B", 0.5f));
    EXPECT_EQ(r.state(), "B");
    EXPECT_FLOAT_EQ(r.anim.normalized_time(), 0.5f);
    engine::log_capture log;
    EXPECT_FALSE(r.anim.play("Nope"));
    EXPECT_TRUE(log.contains("Nope"));
    // A refused call leaves the playing state as it was.
    EXPECT_EQ(r.state(), "B");
}

TEST(Animator, BadTransitionsAreDroppedWithALogLine) {
    rig r;
    auto c = two_states();
    c->add_transition("A", "Missing", {when_trigger("go")});
    c->add_transition("A", "B");  // neither conditions nor exit time
    // With an unknown default name the animator falls back to "A", the first state added.
    c->default_state = "Nowhere";
    // The capture has to start before the controller is set, because the bad entries are reported
    // then and not during a frame.
    engine::log_capture log;
    r.use(c);
    EXPECT_TRUE(log.contains("unknown state"));
    EXPECT_TRUE(log.contains("neither conditions nor an exit time"));
    EXPECT_TRUE(log.contains("Nowhere"));
    r.frames(3);
    // Had the bare transition to B been kept, nothing would have held it back for three frames.
    EXPECT_EQ(r.state(), "A");
}

TEST(Animator, SwitchedOffAndOnItStartsOverAtTheDefaultState) {
    rig r;
    auto c = two_states();
    c->add_transition("A", "B", {when_trigger("go")}).duration = 0;
    r.use(c);
    r.anim.set_trigger("go");
    r.frames(2);
    ASSERT_EQ(r.state(), "B");
    // No frame runs between off and on, so the reset comes from the switching itself. "go" was
    // used up earlier and cannot lead to B again.
    r.root.set_active(false);
    r.root.set_active(true);
    r.frames(1);
    EXPECT_EQ(r.state(), "A");
}

}  // namespace
}  // namespace anim_test
