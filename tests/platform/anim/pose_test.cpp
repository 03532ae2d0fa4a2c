// What clips write onto the animated children.

#include <gtest/gtest.h>

#include "tests/platform/anim/anim_fixture.h"

namespace anim_test {
namespace {

TEST(Pose, PropertiesTheStateDoesNotAnimateReturnToRestAndOthersAreNeverWritten) {
    rig r;
    r.arm.transform().set_local_position({5, 0, 0});
    r.arm.transform().set_local_scale({2, 2, 2});
    auto turn = std::make_shared<engine::animation_clip>("turn", 1, false);
    turn->rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 90, 0}}}, engine::interpolation::linear);
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("Slide", slide("slide", 1, false, 1));
    c->add_state("Turn", turn);
    c->add_transition("Slide", "Turn", {engine::when_trigger("go")}).duration = 0;
    r.use(c);
    r.frames(4);
    EXPECT_NEAR(r.arm.transform().local_position().x, 0.5f, 1e-5f);

    r.anim.set_trigger("go");
    r.frames(1);
    r.frames(4);  // Turn at 0.5: 45 degrees; the position is back at its rest value
    EXPECT_NEAR(r.arm.transform().local_position().x, 5, 1e-5f);
    EXPECT_NEAR(r.arm.transform().local_euler_angles().y, 45, 1e-3f);
    // Scale is animated by no clip: left as it was.
    EXPECT_EQ(r.arm.transform().local_scale(), engine::vec3(2));

    // Someone else may move the unanimated scale; the animator does not fight it.
    r.arm.transform().set_local_scale({3, 3, 3});
    r.frames(1);
    EXPECT_EQ(r.arm.transform().local_scale(), engine::vec3(3));
}

TEST(Pose, AHeldLastPoseIsWrittenOnlyWhenSomethingElseMovedTheChild) {
    rig r;
    r.use(two_states(0.5f, false));  // "a" ends at x = 1 and holds it
    r.frames(8);
    ASSERT_EQ(r.arm.transform().local_position(), engine::vec3(1, 0, 0));
    const auto held = r.arm.transform().revision();
    r.frames(2);
    EXPECT_EQ(r.arm.transform().revision(), held);  // the same pose onto an untouched child: no write

    // Someone else moves the child: the held pose goes back on the next frame.
    r.arm.transform().set_local_position({7, 0, 0});
    r.frames(1);
    EXPECT_EQ(r.arm.transform().local_position(), engine::vec3(1, 0, 0));
    // A cross-fade to a state that moves it writes again at once.
    ASSERT_TRUE(r.anim.cross_fade("B", 0.25f));
    r.frames(1);
    EXPECT_LT(r.arm.transform().local_position().x, 1);
}

TEST(Pose, RigsSharingAClipEachGetItsOwnTimeAndAChangedTrackShowsAtOnce) {
    auto clip = std::make_shared<engine::animation_clip>("turn", 1, false);
    clip->rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 90, 0}}}, engine::interpolation::linear);
    auto controller = [&] {
        auto c = std::make_shared<engine::animator_controller>();
        c->add_state("Turn", clip);
        return c;
    };
    rig early, late;
    early.use(controller());
    late.use(controller());
    early.frames(2);
    early.frames(2);
    late.frames(2);  // the same clip, half the time in
    EXPECT_NEAR(early.arm.transform().local_euler_angles().y, 45, 1e-3f);
    EXPECT_NEAR(late.arm.transform().local_euler_angles().y, 22.5f, 1e-3f);
    late.frames(2);  // now both at the same time of it
    EXPECT_EQ(late.arm.transform().local_rotation(), early.arm.transform().local_rotation());

    // Both hold the end; the track is replaced while they do.
    early.frames(8);
    late.frames(8);
    ASSERT_NEAR(early.arm.transform().local_euler_angles().y, 90, 1e-3f);
    clip->rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 30, 0}}}, engine::interpolation::linear);
    early.frames(1);
    late.frames(1);
    EXPECT_NEAR(early.arm.transform().local_euler_angles().y, 30, 1e-3f);
    EXPECT_NEAR(late.arm.transform().local_euler_angles().y, 30, 1e-3f);
}

TEST(Pose, NewControllerPutsThePoseBackFirst) {
    rig r;
    r.use(two_states());
    r.frames(4);
    ASSERT_GT(r.arm.transform().local_position().x, 0.1f);
    auto still = std::make_shared<engine::animator_controller>();
    still->add_state("Still", empty_clip("still", 1, true));
    r.use(still);
    EXPECT_EQ(r.arm.transform().local_position(), engine::vec3(0));
}

TEST(Pose, MissingPathIsLoggedOnceAndDestroyedTargetsSkipped) {
    rig r;
    auto clip = std::make_shared<engine::animation_clip>("c", 1, true);
    clip->position("Arm", {{0, {1, 0, 0}}});
    clip->position("Leg", {{0, {1, 0, 0}}});
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("S", clip);
    engine::log_capture log;
    r.use(c);
    r.frames(3);
    EXPECT_EQ(log.count("'Leg'"), 1);
    EXPECT_EQ(r.arm.transform().local_position().x, 1);
    r.w.destroy(r.arm);
    r.frames(3);  // writes to a destroyed child would be caught by the sanitizers
    EXPECT_EQ(r.root.child_count(), 0u);
}

TEST(Pose, CrossFadeBlendsRotationsAlongTheShortWay) {
    rig r;
    auto a = std::make_shared<engine::animation_clip>("a", 1, true);
    a->rotation("Arm", {{0, {0, 170, 0}}});
    auto b = std::make_shared<engine::animation_clip>("b", 1, true);
    b->rotation("Arm", {{0, {0, -170, 0}}});
    auto c = std::make_shared<engine::animator_controller>();
    c->add_state("A", a);
    c->add_state("B", b);
    c->add_transition("A", "B", {engine::when_trigger("go")}).duration = 0.5f;
    r.use(c);
    r.anim.set_trigger("go");
    r.frames(3);  // halfway through the fade
    EXPECT_NEAR(r.arm.transform().local_euler_angles().y, 180, 1e-2f);
}

}  // namespace
}  // namespace anim_test
