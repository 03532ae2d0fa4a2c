#pragma once
// Shared fixture of the challenge tests: a seeded headless world, a small red-light level built
// in code (floor and nav mesh, the two player objects, bots with bats, the finish zone, the doll,
// a rocket launch point, the kill order) and the two templates the level drops ("Rocket",
// "BatPickUp"). Pieces are built inside a scene builder, as the real scenes are, so that fields
// are set before the components wake.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "tests/support/game_test.h"

class BatController;
class BotCommon;
class BotController;
class Player;
class RedLightController;
class RocketScript;
class SecurityController;

namespace challenge_test {

inline constexpr float kFrame = 1.0f / 30.0f;

/// The finish line of the fixture level: bots run to x = 30; the zone spans z -13..56 there.
inline constexpr float kFinishX = 30;

/// Builders, for use inside ChallengeTest::Build.
/// A walkable floor (solid box, top at y = 0) covering x -25..45, z -30..70.
void AddFloor(engine::world& w);
/// The contestant "Player" (tagged "Player"): Player, PlayerBasic, a dynamic body, a capsule,
/// the child "PlayerTrigger" (tagged "Player", trigger), an animator on "Model" taken by its
/// AnimationControl, and a bat ("PlayerBat", reach radius 1.5) swung by a BatControllerUser.
engine::object& AddContestant(engine::world& w, engine::vec3 at);
/// The guard "Player": Player and PlayerSecurity with the child camera "GuardCamera", no body.
engine::object& AddGuardPlayer(engine::world& w, engine::vec3 at);
/// A red-light bot "Bot<n>": BotCommon, BotController (finish: `finish`), kinematic body, box
/// collider, nav agent, animator, an outline, and its bat child "Bat" (reach radius 1.2).
engine::object& AddBot(engine::world& w, engine::vec3 at, engine::object* finish);
/// A bot with only its BotCommon (no level controller), with agent, box collider, animator, outline.
engine::object& AddCommonBot(engine::world& w, engine::vec3 at);
/// The finish-line marker at (kFinishX, 0, 0) and the finish zone trigger across the line.
engine::object& AddFinish(engine::world& w);
/// The level controller with its animator, doll "Doll" (starting at yaw 90), the two phase
/// sounds, one launch point at (0, 6, 70) and the two templates.
RedLightController& AddLevel(engine::world& w);
/// The kill order: "SecurityController" with its child "messageSound" (a 1 s clip), the panel
/// "KillPanel" and its label "KillNumber".
SecurityController& AddKillOrder(engine::world& w);
/// Registers "Rocket" (trigger sphere, body without gravity, drag 10) and "BatPickUp"
/// (tagged "BatPrefabTag", falling box).
void RegisterTemplates(engine::world& w);

/// The guard's own shot (`Player::Shoot`, the gun made ready) from just above the bot's body,
/// straight down: a living bot is hit, scored and killed through its own components; a dead
/// one, its body switched off, is missed.
void GuardShot(Player& guard, engine::object& bot);

std::vector<RocketScript*> Rockets(const engine::world& w);
int CountTagged(const engine::world& w, const std::string& tag);
engine::audio_clip_ptr TestClip(float seconds);

class ChallengeTest : public test_support::GameTest {
protected:
    /// A new world with `seed`, then `build` as its scene, built at once (no frame has run).
    engine::world& Build(const std::function<void(engine::world&)>& build, std::uint64_t seed = 1);
    /// Stops the level's phase cycle and enters red light now (its next green is re-armed
    /// far away, so the test decides when it ends).
    void ForceRedLight(RedLightController& level);
    void ForceGreenLight(RedLightController& level);
};

}  // namespace challenge_test
