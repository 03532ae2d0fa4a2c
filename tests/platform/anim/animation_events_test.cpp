// Clip events reaching the object's callbacks, and clip curves driving float parameters.

#include <gtest/gtest.h>

#include "tests/platform/anim/anim_fixture.h"

namespace anim_test {
namespace {

// Each test builds a controller around clips carrying events or a curve, hands it to the rig and
// steps the world a counted number of frames. Callbacks registered on the rig count or record what
// arrives, and the log shows events that nobody received. Clip time starts at 0 and moves by the
// step each frame, so the expected counts follow from frames times step.
struct pass_case {
    const char* label;
    float length;
    bool loop;
    float event_time;
    float step;
    int frames;
    int expected;
};

TEST(AnimationEvents, FireOncePerPassOfTheirTime) {
    // The looping rows cover 12 * 0.25 = 3 s. An event at 0.9 is passed at 0.9, 1.9 and 2.9, so 3
    // times; one at 0 fires at 0, 1, 2 and 3, so 4 times. In the last row a 0.2 s frame over a 0.1
    // s clip meets the event at 0.05 and 0.15.
    const pass_case cases[] = {
        {"small steps, plays once", 1, false, 0.5f, dt, 20, 1},
        {"a frame jumps over it", 1, false, 0.5f, 0.3f, 3, 1},
        {"exactly at the end of a clip that plays once", 1, false, 1, dt, 20, 1},
        {"every loop, across the seam", 1, true, 0.9f, 0.25f, 12, 3},
        {"at time 0: the start and each wrap", 1, true, 0, 0.25f, 12, 4},
        {"one frame spanning two passes", 0.1f, true, 0.05f, 0.2f, 1, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        // A new rig for each row keeps clip time and callbacks from carrying over.
        rig r;
        auto clip = std::make_shared<engine::animation_clip>("c", k.length, k.loop);
        clip->event(k.event_time, "Ping");
        auto c = std::make_shared<engine::animator_controller>();
        c->add_state("S", clip);
        r.use(c);
        int count = 0;
        r.events.register_event("Ping", [&](const engine::animation_event&) { ++count; });
        r.frames(k.frames, k.step);
        EXPECT_EQ(count, k.expected);
    }
}

TEST(AnimationEvents, CallEveryReceiverOfTheNameWithTheArguments) {
    rig r;
    auto clip = std::make_shared<engine::animation_clip>("shot", 1, false);
    engine::animation_event e;
    e.time = 0.25f;
    e.function = "Shoot";
    e.int_parameter = 3;
    e.string_parameter = "left";
    clip->add_event(e);
    // Nothing registers for this name, so reaching it must produce a log line instead of a call.
    clip->event(0.5f, "Unheard");
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("S", clip);
    r.use(c);

    std::vector<std::string> calls;
    r.events.register_event("Shoot", [&](const engine::animation_event& ev) {
        calls.push_back("a" + std::to_string(ev.int_parameter) + ev.string_parameter);
    });
    r.events.register_event("Shoot", [&](const engine::animation_event&) { calls.push_back("b"); });
    engine::log_capture log;
    // Eight frames make 1 s, which passes both events, at 0.25 and 0.5.
    r.frames(8);
    // Receivers of one name run in the order they were registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"a3left", "b"}));
    EXPECT_EQ(log.count("'Unheard'"), 1);

    // A second pass of the unheard event is not logged again.
    r.anim.play("S");
    // The state plays from its start again, so the event at 0.5 is passed a second time.
    r.frames(8);
    EXPECT_EQ(log.count("'Unheard'"), 1);
}

TEST(AnimationEvents, ReceiverWithAnOwnerIsDroppedWithIt) {
    rig r;
    auto clip = std::make_shared<engine::animation_clip>("c", 0.5f, true);
    clip->event(0.25f, "Ping");
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("S", clip);
    r.use(c);
    // The owner is a component on another object, so destroying it leaves the rig and its clip
    // running.
    auto& owner = r.w.create_object("Listener").add_component<engine::animator>();
    int count = 0;
    r.events.register_event("Ping", owner, [&](const engine::animation_event&) { ++count; });
    r.frames(4);
    EXPECT_EQ(count, 1);
    r.w.destroy(owner.object());
    engine::log_capture log;
    // One more second is two passes of the 0.5 s clip. Neither reaches the dropped receiver, and
    // the event now counts as unheard, logged once for both passes.
    r.frames(8);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(log.count("'Ping'"), 1);
}

TEST(AnimationEvents, TheFadingOutClipStillFiresItsEvents) {
    rig r;
    auto a = std::make_shared<engine::animation_clip>("a", 1, false);
    a->event(0.9f, "End");
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("A", a);
    c->add_state("B", empty_clip("b", 1, true));
    // The reference points at the transition held by the controller, so the settings below take
    // effect there.
    auto& t = c->add_transition("A", "B");
    t.has_exit_time = true;
    t.exit_time = 0.75f;
    t.duration = 0.5f;
    r.use(c);
    int count = 0;
    r.events.register_event("End", [&](const engine::animation_event&) { ++count; });
    r.frames(8);  // the fade began at 0.75; A passes 0.9 during it
    // The clock is at 1 s and the fade runs from 0.75 to 1.25, so both clips are still playing.
    EXPECT_TRUE(r.anim.is_in_transition());
    EXPECT_EQ(count, 1);
}

TEST(AnimationEvents, ACallbackMayReplaceTheController) {
    rig r;
    auto clip = std::make_shared<engine::animation_clip>("c", 1, true);
    clip->event(0.25f, "Swap");
    // Both events share one time, so the controller is swapped between two deliveries of the same
    // frame. The second event belongs to the old clip and must still arrive.
    clip->event(0.25f, "After");
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("S", clip);
    r.use(c);
    int after = 0;
    r.events.register_event("Swap", [&](const engine::animation_event&) { r.use(two_states()); });
    r.events.register_event("After", [&](const engine::animation_event&) { ++after; });
    r.frames(3);
    EXPECT_EQ(after, 1);
    // The new controller starts in its own default state. Its clips have no events, so the count
    // above stays at 1.
    EXPECT_EQ(r.state(), "A");
}

TEST(ClipCurves, DriveFloatParametersAndBlendInACrossFade) {
    rig r;
    auto walk = std::make_shared<engine::animation_clip>("walk", 1, true);
    // The curve rises from 0 to 1 over 1 s, so within a pass its value equals the clip time.
    walk->parameter("FootStep", {{0, 0}, {1, 1}}, engine::interpolation::linear);
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("Walk", walk);
    c->add_state("Stand", empty_clip("stand", 1, true));
    c->add_state("Other", empty_clip("other", 1, true));
    c->add_transition("Walk", "Stand", {engine::when_trigger("stop")}).duration = 0.5f;
    c->add_transition("Stand", "Other", {engine::when_trigger("next")}).duration = 0;
    r.use(c);
    r.frames(2);
    EXPECT_FLOAT_EQ(r.anim.get_float("FootStep"), 0.25f);
    r.anim.set_trigger("stop");
    r.frames(1);  // walk at 0.375, fade begins
    r.frames(2);  // walk at 0.625 with weight 0.5; "stand" has no curve and counts 0
    // 0.625 * 0.5 from the walk plus 0 * 0.5 from the stand gives 0.3125.
    EXPECT_FLOAT_EQ(r.anim.get_float("FootStep"), 0.3125f);

    // No playing clip has the curve: the value is left to whoever sets it.
    r.frames(2);
    // Four frames after it began, the 0.5 s fade is over, so "Stand" can take its own transition.
    r.anim.set_trigger("next");
    r.frames(1);
    r.anim.set_float("FootStep", 9);
    r.frames(2);
    // The animator writes a parameter only while a playing clip has a curve for it, so the 9
    // survives two frames.
    EXPECT_FLOAT_EQ(r.anim.get_float("FootStep"), 9);
}

}  // namespace
}  // namespace anim_test
