#pragma once
// The red-light/green-light level: green and red phases of 2 to 5 s each, drawn afresh every
// phase, from the controller's start for as long as the scene lives. Each phase fires the
// level animator's "GreenTrigger" or "RedTrigger"; 0.5 s in, its call sounds and the doll turns
// (yaw 0 for green, -180 for red) over 2 s. Every green light clears the bat pick-ups and drops
// four new ones near the contestant player; every red light records where the contestant
// stands and runs each bot's red-light step. Each phase change logs "RedLightController: green
// light" or "RedLightController: red light", and each rocket "RedLightController: rocket
// launched at <target name>".
//
// In contestant mode a contestant who moves more than 7 units (3-D distance) during one red
// phase gets one homing rocket. Rockets (SpawnRocket) start at a random launch point; in guard
// mode none ever starts. The level is won for the contestant player when every bot has either
// finished or been shot by the guard (CheckCompletedLevelSecurity); each bot counts once.
//
// Expects (set in the scene): the level `animator`, the phase sounds, the doll `BarbieObj`,
// the template names `BatObject` and `RocketTemplate`, the launch points `PointsSpanRocket`, and
// the player markers `PlayerBasic` and `PlayerSecurity`. Whatever is missing skips the steps
// that use it; an empty launch-point list launches nothing (logged).

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

class BotCommon;
class Player;

class RedLightController : public engine::component {
public:
    engine::handle<engine::animator> animator;
    std::string StateGame = "GreenLight";
    /// The contestant player object (the first `PlayerBasic`, inactive included).
    engine::handle<engine::object> PlayerScript;
    engine::handle<engine::audio_source> GreenLightAudio;
    engine::handle<engine::audio_source> RedLightAudio;
    engine::handle<engine::object> BarbieObj;
    /// Template of the bat pick-up (tagged "BatPrefabTag").
    std::string BatObject;
    /// Template of the rocket (with a `RocketScript`).
    std::string RocketTemplate;
    std::vector<engine::handle<engine::object>> PointsSpanRocket;
    engine::vec3 playerPosition{0};
    bool SpawnRocketForPlayer = true;
    /// Bots that entered the finish zone without having failed; each once.
    std::vector<engine::handle<BotCommon>> BotsCompletedLevel;
    /// Every bot of the level: the `BotCommon`s on active objects at the start.
    std::vector<engine::handle<BotCommon>> bots;
    /// The guard player's `Player` (the first `PlayerSecurity`, inactive included).
    engine::handle<Player> PlayerSecurity;

    void start() override;
    /// The contestant's movement check during red light.
    void late_update() override;

    void GreenLightFun();
    void RedLightFun();
    void SoundGreenLight();
    void SoundRedLight();
    /// The doll's turn towards the current phase's yaw.
    engine::routine BarbieRotate();
    /// Every bot's red-light step.
    void RedModeStart();
    /// Launches a rocket at `ObjectFollow` (not in guard mode).
    void SpawnRocket(engine::object* ObjectFollow);
    void AddCompletedLevelBot(BotCommon* bot);
    /// Gives the contestant player the win once every bot has finished or been shot by the guard.
    void CheckCompletedLevelSecurity();

private:
    void DropBats();
    /// Per entry of `bots`: the bot has finished or been shot by the guard. Kept apart from the
    /// lists so that a bot counts once, and still counts after its object is gone.
    std::vector<bool> accounted_;
};
