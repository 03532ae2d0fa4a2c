#pragma once
// A small glass bridge built in code: the start platform (top at y = 0, z -8..0), `pairs` rows
// of two panes (4 x 4, at x = -2.5 and 2.5, row i centred at z = 3 + 5.1 i, two lanes of jump
// links to each pane of the neighbouring rows), the far platform with the end zone "EndZone"
// across its near edge and "FinishPoint" beyond it, the fall zone "FallZone" under the bridge, "InitPoint" on the start
// platform, the controller with "glassesBrokeSound", the two players, the kill order and the
// bots "GlassBot<n>" on the start platform.
//
// The contestant is the shared fixture's (a dynamic body, gravity on, no mover). The guard has a
// capsule body with a ground-sensing mover that a stand-in walker probes every physics step, as
// the real walker does.

#include <cstdint>
#include <vector>

#include "tests/challenge/challenge_fixture.h"

class BotGlassesLevel;
class FinalGlassesTrigger;
class GlassesFailedTrigger;
class GlassesLevelController;
class GlassesLevelPlatform;
class SecurityController;

namespace glass_test {

inline constexpr float kPaneSize = 4.0f;
inline constexpr float kPaneX = 2.5f;
inline constexpr float RowZ(int pair) {
    return kPaneSize * 0.5f + 1.0f + (kPaneSize + 1.1f) * static_cast<float>(pair);
}

struct BridgeSpec {
    int pairs = 3;
    int bots = 4;
    bool guardMode = false;
    /// Bots wear the humanoid rig with the contestant animator (else a bare animator).
    bool animatedBots = false;
    std::uint64_t seed = 1;
};

class GlassBridgeTest : public challenge_test::ChallengeTest {
protected:
    /// Builds and starts the bridge (past the bots' kill-order look-up); nothing is tested yet.
    void Make(const BridgeSpec& spec);

    GlassesLevelPlatform& Pane(int pair, bool fake) const;
    /// The bots flagged as testers.
    std::vector<BotGlassesLevel*> Testers() const;
    /// Puts the bot's feet at the pane's centre and runs one frame.
    void PutOn(BotGlassesLevel& bot, const GlassesLevelPlatform& pane);
    /// Horizontal distance from the bot's agent destination to `p`.
    static float DestinationOff(const BotGlassesLevel& bot, engine::vec3 p);
    bool Listed(const BotGlassesLevel* bot) const;
    Player& ContestantPlayer() const;

    GlassesLevelController* level = nullptr;
    std::vector<BotGlassesLevel*> bots;
    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;
    SecurityController* order = nullptr;
    engine::object* finishPoint = nullptr;
    engine::object* initPoint = nullptr;
};

}  // namespace glass_test
