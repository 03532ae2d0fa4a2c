// The animation and audio components: what they feed the animator, the landing threshold, the
// footsteps (when they play, and with which clips) and the event sounds; the cursor lock.

#include "platform/input/input_state.h"
#include "platform/kit/mover.h"
#include "player/AdvancedWalkerController.h"
#include "player/AnimationControl.h"
#include "player/AudioControl.h"
#include "player/MouseCursorLock.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/MusicManager.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

using engine::vec3;

// Common ground for the suites below: a character at rest on a floor, with a clip for each event
// sound. Footstep clips are left out, so a test that wants steps has to add them.
class AnimationAudioTest : public PlayerFixture {
protected:
    Character Standing() {
        Floor();
        Character c = MakeCharacter();
        c.audio->jumpClip = TestClip("jump");
        c.audio->landClip = TestClip("land");
        c.audio->checkPointClip = TestClip("checkpoint");
        // Half a second of simulation lets the character settle on the floor, so that the test
        // starts from a grounded state.
        Seconds(0.5f);
        return c;
    }
    // Looks the source up on every call, so it follows `audioSource` when a test or the component
    // replaces it.
    engine::audio_source& Source(const Character& c) { return *c.audio->audioSource; }
};

struct LandCase {
    // Positive means falling, so -3 stands for a character still moving upwards when the landing
    // is reported.
    float downwardSpeed;
    bool hard;
};

class LandingThreshold : public AnimationAudioTest, public ::testing::WithParamInterface<LandCase> {};

TEST_P(LandingThreshold, HardLandingFiresTheTriggerAndPlaysTheSound) {
    const LandCase k = GetParam();
    Character c = Standing();
    // The sideways 2 must not count. At 4.9 down the vector's full length is about 5.3, so a
    // threshold applied to the length would wrongly call that landing hard.
    c.walker->OnLand.invoke({2, -k.downwardSpeed, 0});
    EXPECT_EQ(c.animator->trigger_set("OnLand"), k.hard);
    EXPECT_EQ(Source(c).one_shot_count(), k.hard ? 1u : 0u);
}

// The limit of 5 is inclusive: exactly 5 is hard, and 4.9 is not.
INSTANTIATE_TEST_SUITE_P(Animation, LandingThreshold,
                         ::testing::Values(LandCase{5, true}, LandCase{4.9f, false}, LandCase{12, true},
                                           LandCase{-3, false}));

TEST_F(AnimationAudioTest, FallFromAHeightLandsHard) {
    Floor();
    // Here the landing event comes from a simulated fall of 4 units instead of being invoked by
    // hand, which covers the path from the walker to the animator.
    Character c = MakeCharacter({0, 4, 0});
    Seconds(1.5f);
    EXPECT_TRUE(c.walker->IsGrounded());
    EXPECT_TRUE(c.animator->trigger_set("OnLand"));
    EXPECT_TRUE(c.animator->get_bool("IsGrounded"));
}

TEST_F(AnimationAudioTest, FeedsSmoothedSpeedsAndOnlyWhileSwitchedOn) {
    Character c = Standing();
    c.input->vertical = 1;
    Seconds(0.5f);
    // The value is smoothed, so half a second of walking passes before it is compared with the
    // full speed of 7.
    EXPECT_NEAR(c.animator->get_float("HorizontalSpeed"), 7, 1e-2f);
    EXPECT_NEAR(c.animator->get_float("VerticalSpeed"), 0, 1e-3f);
    EXPECT_FALSE(c.animator->get_bool("IsStrafing"));

    c.animation->useStrafeAnimations = true;
    c.input->vertical = 0;
    c.input->horizontal = -1;
    Seconds(0.5f);
    // With strafe animations on, the speed is split into signed parts: moving left gives -7
    // sideways and nothing forward.
    EXPECT_NEAR(c.animator->get_float("StrafeSpeed"), -7, 1e-2f);
    EXPECT_NEAR(c.animator->get_float("ForwardSpeed"), 0, 1e-2f);

    c.animation->set_enabled(false);
    // A speed of 20 is far above the hard-landing limit, so only the switched-off component can
    // keep the trigger from being set. Switching it on again has to restore the listener.
    c.walker->OnLand.invoke({0, -20, 0});
    EXPECT_FALSE(c.animator->trigger_set("OnLand")) << "switched off, it does not listen";
    c.animation->set_enabled(true);
    c.walker->OnLand.invoke({0, -20, 0});
    EXPECT_TRUE(c.animator->trigger_set("OnLand"));
}

TEST_F(AnimationAudioTest, EventSoundsAndTheirPitch) {
    Character c = Standing();
    engine::audio_source& s = Source(c);
    // Plays the part of a pitch left behind by an earlier footstep: the jump has to keep it, and
    // the checkpoint sound has to put it back to 1.
    s.set_pitch(1.1f);
    c.walker->OnJump.invoke({0, 10, 0});
    EXPECT_EQ(s.one_shot_count(), 1u);
    EXPECT_FLOAT_EQ(s.pitch(), 1.1f) << "a jump keeps the last footstep's pitch";
    c.walker->OnCheckPointStart();
    EXPECT_EQ(s.one_shot_count(), 2u);
    EXPECT_FLOAT_EQ(s.pitch(), 1.0f);
}

struct StepCase {
    float speed;
    bool grounded;
    bool plays;
};

class AnimationFootstep : public AnimationAudioTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AnimationFootstep, CurveSignChangePlaysAStepOnlyWhenMovingOnTheGround) {
    const StepCase k = GetParam();
    Character c = Standing();
    c.audio->footStepClips = {TestClip("step")};
    // The character is lifted before the step because the mover refreshes its grounded state while
    // the world steps. The assertion below stops the case if that state is not the one wanted.
    if (!k.grounded) c.root->transform().set_position({0, 5, 0});
    Step();
    ASSERT_EQ(c.mover->is_grounded(), k.grounded);
    // The first update gives the component a negative curve value to remember. The count is taken
    // after it, so only the change from -1 to 1 is measured.
    c.animator->set_float("FootStep", -1);
    c.audio->FootStepUpdate(k.speed);
    const std::size_t before = Source(c).one_shot_count();
    c.animator->set_float("FootStep", 1);
    c.audio->FootStepUpdate(k.speed);
    EXPECT_EQ(Source(c).one_shot_count() - before, k.plays ? 1u : 0u);
    if (k.plays) {
        // A footstep's pitch varies, so only its range of 0.9 to 1.2 can be checked.
        EXPECT_GE(Source(c).pitch(), 0.9f);
        EXPECT_LE(Source(c).pitch(), 1.2f);
    }
}

// One case per condition: moving on the ground plays, 0.05 is too slow to count as moving, and
// speed 3 in the air stays silent.
INSTANTIATE_TEST_SUITE_P(Audio, AnimationFootstep,
                         ::testing::Values(StepCase{3, true, true}, StepCase{0.05f, true, false},
                                           StepCase{3, false, false}));

TEST_F(AnimationAudioTest, DistanceFootstepsResetInTheAirAndNeedAClip) {
    Character c = Standing();
    // Without an animator there is no curve to read, so the footsteps have to come from the
    // distance walked alone.
    c.animator->object().destroy();
    c.audio->useAnimationBasedFootsteps = false;
    c.input->vertical = 1;
    Seconds(1);
    EXPECT_EQ(Source(c).one_shot_count(), 0u) << "no clips: walking plays nothing and breaks nothing";
    c.audio->footStepClips = {TestClip("step")};
    Seconds(0.2f);
    EXPECT_GT(Source(c).one_shot_count(), 0u);

    // The count of 0 expected at the end relies on `stop` also clearing the one-shots counted so
    // far.
    Source(c).stop();
    c.input->vertical = 0;
    c.root->transform().set_position({0, 30, 0});
    c.walker->SetMomentum({5, 0, 0});
    // No gravity and a height of 30 keep the character airborne, while the momentum keeps it
    // moving, so being off the ground is the only reason for silence.
    c.walker->gravity = 0;
    Step();
    // Just short of a full step, so that a single update at speed 5 completes it and resets the
    // distance.
    c.audio->currentFootstepDistance = 0.19f;
    c.audio->FootStepUpdate(5);
    EXPECT_EQ(c.audio->currentFootstepDistance, 0.0f) << "the step is walked";
    EXPECT_EQ(Source(c).one_shot_count(), 0u) << "but in the air it is silent";
}

TEST_F(AnimationAudioTest, BorrowsTheSharedStepsSourceEachTimeItIsSwitchedOn) {
    engine::object& service = World().create_object("SoundController");
    service.set_tag("SoundStepTag");
    auto& music = service.add_component<MusicManager>();
    auto& click = World().create_object("ClickSound", &service).add_component<engine::audio_source>();
    auto& steps = World().create_object("StepsSound", &service).add_component<engine::audio_source>();
    // The order matters: the component is expected to borrow the second entry, `steps`, not the
    // first.
    music.Sounds = {&click, &steps};
    Character c = Standing();  // its own source replaces the one borrowed when it was made
    for (int i = 0; i < 2; ++i) {
        c.audio->audioSource = Source(c).object().get_component<engine::audio_source>();
        c.audio->set_enabled(false);
        c.audio->set_enabled(true);
        EXPECT_EQ(c.audio->audioSource.get(), &steps);
        // Leaves a wrong source in place, so that the second pass can succeed only if switching on
        // fetches the shared one again.
        c.audio->audioSource = &click;
    }
}

TEST_F(AnimationAudioTest, CursorLockAtStartAndByKeys) {
    engine::input_state& in = engine::input_state::of(World());
    World().create_object("CursorLock").add_component<MouseCursorLock>();
    Step();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::locked);
    EXPECT_FALSE(in.cursor_visible);

    // Escape releases a lock that is already held, so this step depends on the lock taken at the
    // start.
    in.key_down(engine::key_code::escape);
    Step();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::none);
    EXPECT_TRUE(in.cursor_visible);

    DemoMenu::ForceNotHideCursor = true;
    in.mouse_button_down(0);
    Step();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::none) << "a forced-visible cursor is not locked by a click";
    // The button has to be released first, so that the next press counts as a new click. The flag
    // is static and outlives the test, so it is also cleared here.
    in.mouse_button_up(0);
    DemoMenu::ForceNotHideCursor = false;
    in.mouse_button_down(0);
    Step();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::locked);
    EXPECT_FALSE(in.cursor_visible);
}

TEST_F(AnimationAudioTest, TouchDeviceNeverLocksAtStart) {
    // Set before the component exists, because the lock is decided when it starts.
    Player::_isMobile = true;
    engine::input_state& in = engine::input_state::of(World());
    // Starting from a locked cursor shows that the component actively releases it; a default of
    // `none` would pass even if it did nothing.
    in.lock_state = engine::cursor_lock::locked;
    World().create_object("CursorLock").add_component<MouseCursorLock>();
    Step();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::none);
}

}  // namespace
}  // namespace player_test
