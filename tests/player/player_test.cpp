// The Player component: the guard's shots with their reload, the three-wrong-shots rule and the
// scoring of dead, failed and repeated targets, the two latched round ends, forced moves and
// the right-mouse aim pose.

#include <vector>

#include "content/models/player_animator.h"
#include "platform/input/input_state.h"
#include "platform/kit/mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "player/AdvancedWalkerController.h"
#include "player/Player.h"
#include "shell/GameControllerDravikGame.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

using engine::vec3;

/// A stand-in for a shot bot's own component.
struct Target : engine::component {};

class PlayerTest : public PlayerFixture {
protected:
    /// A guard on the floor with the shot, wrong-shot and success sounds, a muzzle flash and a
    /// hit-effect template, and a wall 10 ahead of its camera.
    Character MakeGuard() {
        // A static flag, not one of this character's own; a test that wants a contestant sets it
        // back after this call.
        Player::PlayerIsSecurity = true;
        World().register_template("HitEffect", [](engine::object&) {});
        Floor();
        // Centred at 10 and 1 thick, so its near face is at 9.5, and tall enough for the camera's
        // ray at height 1.6.
        Block("Wall", {0, 1.5f, 10}, {10, 3, 1});
        Character c = MakeCharacter();
        for (const char* name : {"shootSound", "ypsSound", "succesShot"})
            World().create_object(name, c.root).add_component<engine::audio_source>(TestClip(name));
        World().create_object("MuzzleFlash", c.camera).add_component<engine::particle_system>().settings.play_on_awake =
            false;
        return c;
    }
    // The name must be one of the three MakeGuard() creates, as the child is used without a null
    // check.
    engine::audio_source* Sound(const Character& c, const char* name) {
        return c.root->find_child(name)->get_component<engine::audio_source>();
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        // Returning false lets the visit go on, so the count does not stop at the first match.
        World().visit(true, [&](const engine::object& o) {
            n += o.name() == name;
            return false;
        });
        return n;
    }
    engine::object& AddTarget(const std::string& name) { return World().create_object(name); }
};

TEST_F(PlayerTest, HeldButtonShootsOncePerReloadAndNotInTheFirstSecond) {
    Character c = MakeGuard();
    engine::input_state::of(World()).mouse_button_down(0);
    std::vector<float> shotTimes, triggers;
    // The 0.5 rounds to the nearest frame count, 105, where a plain cast could drop to 104 on a
    // float error.
    for (int i = 0; i < static_cast<int>(3.5f / kFrame + 0.5f); ++i) {  // 3.5 s
        // The reload timer counts up and falls back when a shot is fired, so a value lower than
        // the one before the step marks a shot.
        const float reload = c.player->_timerShoot;
        Step();
        if (c.player->_timerShoot < reload) shotTimes.push_back(World().time().time());  // the reload restarted
        // Consuming the trigger clears it, so the next shot's trigger is seen as a new one.
        if (c.animator->consume_trigger("shoot")) triggers.push_back(World().time().time());
    }
    // With 1 s between shots and none in the first second, 3.5 s has room for exactly three.
    ASSERT_EQ(shotTimes.size(), 3u);
    EXPECT_GE(shotTimes[0], 1.0f - 1e-4f);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) EXPECT_GE(shotTimes[i] - shotTimes[i - 1], 1.0f - 1e-4f);
    // The player wires its animator, sounds and hit effect 1 s after it starts, in the frame of
    // the first possible shot but after it: that shot has no animation and no hit effect.
    EXPECT_EQ(triggers, std::vector<float>(shotTimes.begin() + 1, shotTimes.end()));
    EXPECT_EQ(CountNamed("HitEffect(Clone)"), 2) << "every shot after the wiring hit the wall";
    EXPECT_NEAR(c.player->HitInfo.point.z, 9.5f, 1e-3f);
    EXPECT_TRUE(Sound(c, "shootSound")->is_playing());
}

TEST_F(PlayerTest, MissShowsNothingButUsesTheReload) {
    Character c = MakeGuard();
    // The camera hangs below the root and turns with it, so its ray now runs level above the floor
    // and meets nothing.
    c.root->transform().set_rotation(engine::euler(0, 180, 0));  // away from the wall
    // Past the wiring at 1 s, so the first shot already fires the animation trigger.
    Seconds(1.1f);
    engine::input_state::of(World()).mouse_button_down(0);
    Step();
    EXPECT_TRUE(c.animator->trigger_set("shoot"));
    // The timer was reset and has already counted one frame.
    EXPECT_FLOAT_EQ(c.player->_timerShoot, kFrame) << "the reload restarted";
    EXPECT_FALSE(Sound(c, "shootSound")->is_playing());
    EXPECT_EQ(CountNamed("HitEffect(Clone)"), 0);
}

// The parameter is both the guard flag and the touch flag: false is a contestant with a mouse,
// true a guard on a touch device.
class NoMouseShot : public PlayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoMouseShot, ContestantAndTouchGuardDoNotShootWithTheMouse) {
    const bool touch = GetParam();
    Character c = MakeGuard();
    Player::PlayerIsSecurity = touch;
    Player::_isMobile = touch;
    // Long enough for the wiring and the first reload, so only the role or the device can be what
    // holds the shot back.
    Seconds(1.5f);
    engine::input_state::of(World()).mouse_button_down(0);
    Step(10);
    EXPECT_FALSE(c.animator->trigger_set("shoot")) << (touch ? "touch guard" : "contestant");
}

INSTANTIATE_TEST_SUITE_P(Player, NoMouseShot, ::testing::Bool());

TEST_F(PlayerTest, ThirdWrongShotFailsTheLevel) {
    Character c = MakeGuard();
    Seconds(1.1f);
    Player& p = *c.player;
    for (int i = 0; i < 3; ++i) {
        // Checked before each shot, so it covers 0, 1 and 2 wrong shots without a failure; the
        // third is judged after the loop.
        EXPECT_FALSE(p.PlayerDie) << "after " << i << " wrong shots";
        // The two flags tell whether the target is already dead and whether it broke the rules;
        // with both false the shot is a wrong one. Each pass makes a new target, because a
        // repeated one would be listed only once.
        EXPECT_TRUE(p.OnShootInBot(AddTarget("Bot").add_component<Target>(), false, false));
        const float pitch = Sound(c, "ypsSound")->pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }
    EXPECT_EQ(p.failedShootsAmount, 3);
    EXPECT_EQ(p.KilledBots.size(), 3u);
    EXPECT_TRUE(p.PlayerDie);
    EXPECT_TRUE(c.animator->trigger_set("DiePlayer"));
    EXPECT_TRUE(c.body->is_kinematic);
    EXPECT_FALSE(c.walker->enabled());
    EXPECT_FALSE(c.mover->enabled());

    // Cleared so that a second failure would show. The count still grows to 4, but the failure
    // itself is latched.
    c.animator->reset_trigger("DiePlayer");
    p.OnShootInBot(AddTarget("Bot").add_component<Target>(), false, false);
    EXPECT_EQ(p.failedShootsAmount, 4);
    EXPECT_FALSE(c.animator->trigger_set("DiePlayer")) << "a fourth wrong shot does not fail again";
}

TEST_F(PlayerTest, RuleBreakerShotPlaysTheSuccessSoundLaterAndIsNotWrong) {
    Character c = MakeGuard();
    Seconds(1.1f);
    Target& breaker = AddTarget("Bot").add_component<Target>();
    EXPECT_TRUE(c.player->OnShootInBot(breaker, false, true));
    EXPECT_EQ(c.player->failedShootsAmount, 0);
    EXPECT_FALSE(Sound(c, "ypsSound")->is_playing());
    // The two waits bracket the delay: silent 0.4 s after the shot, playing at 0.6 s.
    Seconds(0.4f);
    EXPECT_FALSE(Sound(c, "succesShot")->is_playing());
    Seconds(0.2f);
    EXPECT_TRUE(Sound(c, "succesShot")->is_playing());
}

TEST_F(PlayerTest, DeadBotIsIgnoredAndALivingOneIsListedOnce) {
    Character c = MakeGuard();
    Seconds(1.1f);
    Player& p = *c.player;
    Target& dead = AddTarget("Bot").add_component<Target>();
    EXPECT_FALSE(p.OnShootInBot(dead, true, false)) << "a dead bot is not killed again";
    EXPECT_FALSE(p.OnShootInBot(dead, true, true));
    EXPECT_TRUE(p.KilledBots.empty());
    EXPECT_EQ(p.failedShootsAmount, 0);

    Target& breaker = AddTarget("Bot").add_component<Target>();
    EXPECT_TRUE(p.OnShootInBot(breaker, false, true));
    // A repeated hit still returns true, so the result does not tell whether the target was newly
    // listed.
    EXPECT_TRUE(p.OnShootInBot(breaker, false, true));
    EXPECT_EQ(p.KilledBots.size(), 1u);
}

// Each latch keeps the first round end: the other one is refused without any effect.
class RoundEndLatch : public PlayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundEndLatch, FirstEndDecides) {
    const bool winFirst = GetParam();
    Floor();
    Character c = MakeCharacter();
    // These animators are given no state machine, so a fired trigger stays set and tells which of
    // the two blocks was shown.
    engine::animator& restartBlock = World().create_object("RestartBlock").add_component<engine::animator>();
    engine::animator& winBlock = World().create_object("WinBlock").add_component<engine::animator>();
    Seconds(0.2f);
    Player& p = *c.player;
    engine::input_state& in = engine::input_state::of(World());

    winFirst ? p.ShowWinEffectGreenLight() : p.ShowDieEffectGreenLight();
    EXPECT_EQ(in.lock_state, engine::cursor_lock::none);
    EXPECT_TRUE((winFirst ? winBlock : restartBlock).trigger_set("BlockRestartView"));
    EXPECT_EQ(c.animator->trigger_set("DiePlayer"), !winFirst);
    EXPECT_TRUE(c.body->is_kinematic);
    EXPECT_FALSE(c.walker->enabled());

    // The cursor is locked again and the trigger cleared by hand, so that an effect of the refused
    // second end would be visible.
    in.lock_state = engine::cursor_lock::locked;
    c.animator->reset_trigger("DiePlayer");
    winFirst ? p.ShowDieEffectGreenLight() : p.ShowWinEffectGreenLight();
    EXPECT_EQ(p.PlayerWin, winFirst);
    EXPECT_EQ(p.PlayerDie, !winFirst);
    EXPECT_EQ(in.lock_state, engine::cursor_lock::locked) << "no cursor change";
    EXPECT_FALSE((winFirst ? restartBlock : winBlock).trigger_set("BlockRestartView"));
    EXPECT_FALSE(c.animator->trigger_set("DiePlayer"));
}

INSTANTIATE_TEST_SUITE_P(Player, RoundEndLatch, ::testing::Bool());

TEST_F(PlayerTest, ForcedMoveHappensAtTheNextPhysicsStep) {
    Floor();
    Character c = MakeCharacter();
    Seconds(0.5f);
    c.player->SetPosToMovePlayer({3, 0, 4});
    // The call only stores the target in PosToFixedUpdate; the physics step applies it and sets
    // the field back to zero.
    EXPECT_EQ(c.root->transform().position(), vec3{0}) << "nothing moves before the step";
    Step();
    EXPECT_NEAR(engine::distance(c.root->transform().position(), {3, 0, 4}), 0, 0.1f);
    EXPECT_EQ(c.player->PosToFixedUpdate, vec3{0});
    EXPECT_TRUE(c.walker->enabled());
    EXPECT_TRUE(c.mover->enabled());
    EXPECT_FALSE(c.body->is_kinematic);

    // Zero in PosToFixedUpdate stands for no pending move, so the origin cannot be a target: the
    // character stays about 5 units away from it.
    c.player->SetPosToMovePlayer(vec3{0});
    Step(5);
    EXPECT_GT(engine::distance(c.root->transform().position(), vec3{0}), 2.0f) << "zero means no move";
}

TEST_F(PlayerTest, ForcedMoveDoesNotReviveAPlayerWhoseRoundEnded) {
    Floor();
    Character c = MakeCharacter();
    Seconds(0.5f);
    c.player->ShowDieEffectGreenLight();
    c.player->SetPosToMovePlayer({3, 0, 4});
    Step();
    // Compared exactly, unlike in the test above: with the body kinematic and the walker and mover
    // off, they do not shift the character after the move.
    EXPECT_EQ(c.root->transform().position(), vec3(3, 0, 4));
    EXPECT_TRUE(c.body->is_kinematic);
    EXPECT_FALSE(c.walker->enabled());
    EXPECT_FALSE(c.mover->enabled());
}

TEST_F(PlayerTest, HazardDeathPoseSwapsTheBodiesWithoutALatch) {
    Floor();
    Character c = MakeCharacter();
    engine::object& details = World().create_object("DieDetails", c.root);
    details.set_active(false);
    c.player->PlayerDetailsForDie = &details;
    c.player->PlayerBasicBody = c.root->find_child("ModelRoot");
    Step();
    c.player->ShowDieEffect();
    EXPECT_TRUE(details.active_self());
    EXPECT_FALSE(c.root->find_child("ModelRoot")->active_self());
    EXPECT_TRUE(c.body->is_kinematic);
    // ShowDieEffect() changes the pose and freezes the body but leaves PlayerDie false, so a later
    // round end is still accepted.
    EXPECT_FALSE(c.player->PlayerDie);
    c.player->ShowWinEffectGreenLight();
    EXPECT_TRUE(c.player->PlayerWin) << "the hazard pose does not decide the round";
}

TEST_F(PlayerTest, RightMouseAimsUntilTheAimClipPlaysAndItsReleaseReturnsToIdle) {
    Floor();
    // With a real controller the state machine takes the triggers, so the checks read state and
    // clip names instead of a trigger left set.
    Character c = MakeCharacter(vec3{0}, content::models::player_controller());
    Seconds(1.2f);
    ASSERT_EQ(c.player->current_animation, "idle");
    engine::input_state& in = engine::input_state::of(World());
    in.mouse_button_down(1);
    Seconds(0.5f);
    EXPECT_EQ(c.player->current_animation, "shoot-aim");
    EXPECT_EQ(c.animator->current_state_name(), "ShootAim");
    EXPECT_FALSE(c.animator->trigger_set("pkm")) << "no more aim triggers once aiming";
    in.mouse_button_up(1);
    Seconds(0.5f);
    EXPECT_EQ(c.animator->current_state_name(), "Idle");
    EXPECT_EQ(c.player->current_animation, "idle");
}

}  // namespace
}  // namespace player_test
