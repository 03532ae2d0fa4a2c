// The walker: walking speed and the multiplier, the camera's frame, jumps and their limits, the
// jump key's lock, the checkpoint bounce and the switch that suspends the physics step.

#include <cmath>

#include "platform/kit/mover.h"
#include "platform/physics/rigid_body.h"
#include "player/AdvancedWalkerController.h"
#include "player/Player.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

using engine::vec3;

class WalkerTest : public PlayerFixture {
protected:
    /// Counts the jumps the walker starts.
    void CountJumps(AdvancedWalkerController& walker) {
        // Each call adds another listener, so call this once per walker: a second call would count
        // every jump twice. To start a new count, set jumps to 0 instead.
        jumps = 0;
        walker.OnJump.add([this](vec3) { ++jumps; });
    }
    /// Holds the jump key for `held` frames, then lets go for `released` frames.
    void Tap(Character& c, int held = 2, int released = 3) {
        // The released frames matter as much as the held ones. A key that stays down jumps only
        // once, so the walker has to see it up before the next Tap can count as a new press.
        c.input->jump = true;
        Step(held);
        c.input->jump = false;
        Step(released);
    }
    int jumps = 0;
};

// One row of input and the speed it must give: 7 times the multiplier, with input longer than 1
// cut to 1. Input (1, 1) has length 1.41 but still gives 7, not 9.9; multiplier 1.4 gives 1.4 x 7
// = 9.8.
struct SpeedCase {
    float multiplier, horizontal, vertical, expected;
};

class WalkingSpeed : public WalkerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WalkingSpeed, MovesAtSpeedTimesMultiplierWithInputCutToUnitLength) {
    const SpeedCase k = GetParam();
    Floor();
    Character c = MakeCharacter();
    c.walker->speedMultipler = k.multiplier;
    // Lets the character settle on the floor; a fall during the measurement would add to the
    // distance.
    Seconds(0.5f);
    ASSERT_EQ(c.walker->currentControllerState, ControllerState::Grounded);

    c.input->horizontal = k.horizontal;
    c.input->vertical = k.vertical;
    // Walks for a while before the start point is taken, so that getting up to speed is not
    // measured.
    Seconds(0.5f);
    const vec3 from = c.root->transform().position();
    // Over exactly one second the distance equals the speed, so both compare with the same
    // expected number. The 2 % margin is 0.14 at speed 7.
    Seconds(1);
    const vec3 moved = c.root->transform().position() - from;
    EXPECT_NEAR(engine::magnitude(moved), k.expected, 0.02f * k.expected);
    EXPECT_NEAR(moved.y, 0, 1e-3f);
    EXPECT_NEAR(engine::magnitude(c.walker->GetVelocity()), k.expected, 1e-3f);
    EXPECT_NEAR(engine::magnitude(c.body->velocity()), k.expected, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Walker, WalkingSpeed,
                         ::testing::Values(SpeedCase{1, 0, 1, 7}, SpeedCase{1.4f, 0, 1, 9.8f},
                                           SpeedCase{1, 1, 1, 7}, SpeedCase{1.4f, -1, 0, 9.8f}));

TEST_F(WalkerTest, ForwardFollowsTheCameraViewFlattenedOntoTheGround) {
    Floor();
    Character c = MakeCharacter();
    engine::object& cam = World().create_object("Cam");
    // The pitch of 35 degrees makes the test strict: flattening the view without bringing it back
    // to unit length would leave 7 x cos 35 = 5.7 along X instead of 7.
    cam.transform().set_rotation(engine::euler(35, 90, 0));  // looking down and to +X
    c.walker->cameraTransform = &cam;
    Seconds(0.5f);
    c.input->vertical = 1;
    Seconds(1);
    const vec3 v = c.walker->GetVelocity();
    EXPECT_NEAR(v.x, 7, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
}

// The limit depends on scene and role together: two jumps in general, one in "GlassesPlatforms"
// for the plain player, and two again there for the guard.
struct JumpCase {
    const char* scene;
    bool guard;
    int jumpsPerAirtime;
};

class JumpLimit : public WalkerTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpLimit, JumpsBetweenGroundContacts) {
    const JumpCase k = GetParam();
    Player::PlayerIsSecurity = k.guard;
    // The scene is empty because only its name matters. Role and scene are both in place before
    // the character is made, so the walker meets them from its start.
    World().register_scene(k.scene, [](engine::world&) {});
    ASSERT_TRUE(World().load_scene_now(k.scene));
    Floor();
    Character c = MakeCharacter();
    CountJumps(*c.walker);
    Seconds(0.5f);

    // Each Tap lasts five steps, so all three presses fall within the first airtime and those over
    // the limit must be refused.
    for (int i = 0; i < 3; ++i) Tap(c);
    EXPECT_EQ(jumps, k.jumpsPerAirtime) << "three presses in one airtime";
    Seconds(2);
    ASSERT_TRUE(c.walker->IsGrounded());
    Tap(c);
    // The count runs on from the first airtime: with a limit of 2, the jump after landing is the
    // third.
    EXPECT_EQ(jumps, k.jumpsPerAirtime + 1) << "landing gives the jumps back";

    // Walking off an edge counts as airtime too: the same number of jumps.
    Seconds(2);
    // Lifts the character without a jump, so the fall begins with none used.
    c.root->transform().set_position({0, 5, 0});
    Step(10);
    ASSERT_EQ(c.walker->currentControllerState, ControllerState::Falling);
    jumps = 0;
    // Shorter taps, 12 steps in all instead of 15, to fit the three presses into the fall.
    for (int i = 0; i < 3; ++i) Tap(c, 2, 2);
    EXPECT_EQ(jumps, k.jumpsPerAirtime);
}

INSTANTIATE_TEST_SUITE_P(Walker, JumpLimit,
                         ::testing::Values(JumpCase{"Sandbox", false, 2}, JumpCase{"GlassesPlatforms", false, 1},
                                           JumpCase{"GlassesPlatforms", true, 2}));

TEST_F(WalkerTest, HeldKeyJumpsOnceAndAReleaseCutsTheJumpShort) {
    Floor();
    Character c = MakeCharacter();
    CountJumps(*c.walker);
    Seconds(0.5f);

    c.input->jump = true;
    Seconds(0.15f);
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Jumping) << "held: still rising at jump speed";
    Seconds(2);
    EXPECT_EQ(jumps, 1) << "held through the landing: no second jump";
    // One step with the key up lets the walker see the release; without it the next press would
    // still belong to the held key.
    c.input->jump = false;
    Step();

    c.input->jump = true;
    Step(3);
    c.input->jump = false;
    Step(2);  // the frame sees the release, the next physics step ends the jump
    EXPECT_EQ(jumps, 2);
    // Rising instead of Jumping means that the character still moves up but the jump phase itself
    // is over.
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Rising) << "the release ended the jump early";
}

TEST_F(WalkerTest, TapOverBeforeTheFirstFrameOfItsJumpDoesNotSwallowTheNextJump) {
    Floor();
    Character c = MakeCharacter();
    CountJumps(*c.walker);
    Seconds(0.5f);

    c.input->jump = true;
    Step();  // the frame sees the press
    c.input->jump = false;
    Step();  // its physics step starts the jump; the frame then sees the key up
    ASSERT_EQ(jumps, 1);
    // If the lock outlived this release, the walker would take the next press for the same held
    // key and ignore it.
    EXPECT_FALSE(c.walker->jumpInputIsLocked);
    Seconds(0.1f);
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Jumping) << "the tap keeps the full jump";

    Tap(c);
    EXPECT_EQ(jumps, 2) << "the next press jumps";
}

TEST_F(WalkerTest, ScreenButtonJumpsWithTheFullUpwardSpeed) {
    Floor();
    Character c = MakeCharacter();
    CountJumps(*c.walker);
    Seconds(0.5f);
    // Asks for the jump without touching the key, so there is no release that could cut it short.
    c.walker->SetJumpIsActive();
    Step(2);
    EXPECT_EQ(jumps, 1);
    Seconds(0.12f);
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Jumping);
}

TEST_F(WalkerTest, CheckpointBounceLiftsWithoutUsingAJump) {
    Floor();
    Character c = MakeCharacter();
    CountJumps(*c.walker);
    int bounces = 0;
    vec3 raised{0};
    c.walker->OnCheckPoint.add([&](vec3 v) {
        ++bounces;
        raised = v;
    });
    Seconds(0.5f);
    c.walker->OnCheckPointStart();
    // Checked before any Step: the bounce raises its event within the call, with the upward
    // velocity as its argument.
    EXPECT_EQ(bounces, 1);
    EXPECT_NEAR(raised.y, 10, 1e-4f);
    EXPECT_EQ(c.walker->jumpAmount, 0);
    Step();
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Rising);
    // Three presses for two jumps, so the test would notice both a bounce that used one up and a
    // bounce that gave one extra.
    for (int i = 0; i < 3; ++i) Tap(c, 2, 2);
    EXPECT_EQ(jumps, 2) << "both jumps are still there";
}

TEST_F(WalkerTest, IgnoreMovementSuspendsThePhysicsStep) {
    Floor();
    // Starts in the air with forward input held, so both gravity and walking would show if the
    // physics step still ran.
    Character c = MakeCharacter({0, 3, 0});
    c.walker->IgnoreMovement = true;
    c.input->vertical = 1;
    Seconds(0.5f);
    EXPECT_EQ(c.walker->currentControllerState, ControllerState::Falling);
    EXPECT_EQ(c.walker->GetVelocity(), vec3{0});
    EXPECT_NEAR(c.root->transform().position().y, 3, 1e-4f) << "no velocity handed to the mover";
}

}  // namespace
}  // namespace player_test
