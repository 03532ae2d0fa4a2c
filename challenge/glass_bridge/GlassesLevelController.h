#pragma once
// The glass bridge: a row of pairs of glass panes crossed by the bots as a group. At the start
// one pane of each pair is made fake. Each test draws one bot from `bots` and sends it to a
// random pane of the active pair (the other one when that pane is already broken); when the
// tester (or the player) finds the real pane, every bot gathers there and the next test follows
// 7 s later. After the last pair the bots walk to "FinishPoint". Nothing moves until the round
// intro calls BotChoosePlatform.
//
// Expects the child "glassesBrokeSound" and the scene objects "FinishPoint" and the two player
// markers; whatever is missing skips the steps that use it. A test with no bots or no pair left
// is skipped and schedules nothing.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "challenge/intro/RoundIntroListener.h"
#include "platform/core/world.h"

class BotGlassesLevel;
class GlassesLevelPlatform;
class Player;

/// One pair of panes; one of them is fake.
struct MyStruct {
    engine::handle<GlassesLevelPlatform> platform1;
    engine::handle<GlassesLevelPlatform> platform2;
};

class GlassesLevelController : public engine::component, public RoundIntroListener {
public:
    /// The pairs in walking order from the start side.
    std::vector<MyStruct> PlatformsPairs;
    std::int32_t ActivePlatformPairIndex = 0;
    /// The bots still crossing.
    std::vector<engine::handle<BotGlassesLevel>> bots;
    std::int32_t botsAmount = 0;
    /// The real pane on which the bots gather.
    engine::handle<GlassesLevelPlatform> LastGlassesRightPlatform;
    engine::handle<engine::audio_source> glassesBrokeSound;
    engine::handle<engine::object> FinishPoint;
    /// The guard player's `Player` (the first `PlayerSecurity`, inactive included).
    engine::handle<Player> PlayerSecurity;
    bool roundWinned = false;
    /// The contestant player object (the first `PlayerBasic`, inactive included).
    engine::handle<engine::object> PlayerScript;

    void start() override;

    /// Sends one random bot to a pane of the active pair.
    void BotChoosePlatform();
    /// The round intro's end sends the first tester.
    RoundIntroLevel IntroLevel() const override { return RoundIntroLevel::glasses; }
    void OnRoundIntroEnd() override { BotChoosePlatform(); }
    /// Makes one pane of each pair fake.
    void GeneratePlatformsPairs();
    /// Gathers every bot on `LastGlassesRightPlatform` and schedules the next test in 7 s.
    void GoToLastGlassesPlatform();
    /// Moves to the next pair; past the last pair sends the bots to the finish.
    void IncrementActivePlatformPairIndex();
    void GoToFinishPoint();
    /// The guard's win once he has shot as many bots as the level began with.
    void CheckWinRoundSecurity();
};
