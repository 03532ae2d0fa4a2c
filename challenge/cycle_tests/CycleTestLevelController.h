#pragma once
// The cycle-test level: a circuit of five stations passed one after the other within 72 s of
// game time, among circuit bots that walk it on their own. Exactly one station trigger is open
// at a time (setTriggerTest); each station opens the next when passed, and trigger 99 is the
// finish. The timer counts from the scene's first frame, the round intro included.
//
// The set-up (Setup) runs at the start and once more when the round intro ends: it places the
// contestant on "userPlaceStartLevel" (contestant mode), opens trigger 1, finds the labels, the
// bots and the guards, and dooms each bot not yet doomed with a chance of 0.3 (failure due 10
// to 60 s later). When the time runs out the bots still on the circuit fail too. In contestant
// mode the contestant dies at once unless he has finished, in which case he wins 2 s later, and
// 2 s after the end the free guard bots shoot the failed bots (leftovers every 3.5 s). In guard
// mode the failed bots go on the kill order and the guard wins once he has shot as many bots as
// failed, after the end of the time.
//
// Expects the scene objects "PlaceToBotsAfterCircle" (mesh renderer), "userPlaceStartLevel",
// "minutes" and "seconds" (text labels) and the markers `PlayerBasic` and `PlayerSecurity`;
// whatever is missing skips the steps that use it (no labels: no display).

#include <cstdint>
#include <vector>

#include "challenge/intro/RoundIntroListener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"

class BotCycleTests;
class BotSecurity;
class Player;

class CycleTestLevelController : public engine::component, public RoundIntroListener {
public:
    /// The station triggers 1 to 5 and the finish (trigger 99). Set in the scene.
    engine::handle<engine::object> TriggerTest1;
    engine::handle<engine::object> TriggerTest2;
    engine::handle<engine::object> TriggerTest3;
    engine::handle<engine::object> TriggerTest4;
    engine::handle<engine::object> TriggerTest5;
    engine::handle<engine::object> FinalTrigger;
    /// The start place, "userPlaceStartLevel".
    engine::handle<engine::object> userPlace;
    /// The contestant player object (the first `PlayerBasic`, inactive included).
    engine::handle<engine::object> PlayerObject;
    /// Played by a station when it is passed. Set in the scene.
    engine::handle<engine::audio_source> SuccessSound;
    /// Played by a station trigger when the player walks in. Set in the scene.
    engine::handle<engine::audio_source> triggerEnterSound;
    /// Remaining level time in seconds; never reset.
    float _levelTimer = 72;
    engine::handle<engine::ui::text> MinutesTimer;
    engine::handle<engine::ui::text> SecondsTimer;
    /// The end of the time has been handled.
    bool timerEnd = false;
    /// Its world bounds are the area behind the finish.
    engine::handle<engine::mesh_renderer> PlaceToBotsAfterCircle;
    /// Doomed bots, then at the end those that had not finished; each once.
    std::vector<engine::handle<BotCycleTests>> failedBots;
    /// The active circuit bots and guard bots, found by the set-up.
    std::vector<engine::handle<BotCycleTests>> bots;
    std::vector<engine::handle<BotSecurity>> securityBots;
    /// The contestant has reached the finish.
    bool PlayerCompletedLevel = false;
    /// The guard player's `Player` (the first `PlayerSecurity`, inactive included).
    engine::handle<Player> PlayerSecutiry;
    /// The guard's win has been shown.
    bool gameCompletedSecurity = false;

    void start() override;
    /// The level timer, its end and the display.
    void late_update() override;

    /// The level set-up; also run by the round intro when it ends.
    void Setup();
    RoundIntroLevel IntroLevel() const override { return RoundIntroLevel::cycles; }
    void OnRoundIntroEnd() override { Setup(); }
    /// Closes every trigger and opens trigger n (1 to 5, 99 for the finish); other n: all closed.
    void setTriggerTest(std::int32_t numberTrigger);
    /// Freezes / releases the contestant for a station (walker, animation, camera rig, body).
    /// Nothing in guard mode.
    void DisablePlayer();
    void EnablePlayer();
    /// A random point inside the area behind the finish; the controller's own position without one.
    engine::vec3 GetRandomPosAfterCycle();
    /// Dooms each bot not yet in `failedBots` with a chance of 0.3.
    void SetFailedBots();
    /// Hands each failed bot to the nearest free guard; retries the rest 3.5 s later.
    void KillFailedBots();
    /// The nearest guard not busy shooting, closer than 10000; nullptr when there is none.
    BotSecurity* GetNearestSecurityBot(engine::object* failedBot);
    void OnEndTimePlayer();
    /// The contestant's win (either mode).
    void ShowWinEffectInvoke();
    void UpdateTimerVisual();
};
