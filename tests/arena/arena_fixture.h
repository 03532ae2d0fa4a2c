#pragma once
// A small arena built in code, with the real arena components: a floor with its nav mesh, the
// controller "ItalianMemGameController" and every object it finds by name (team zones "Red/Blue
// TeamPlaceTrigger" at x -10 / +10, spawn zones at x -15 / +15, z 10, the free area at z -20, the
// exit at z -35, the respawn point at z 25), the arena wallet with its labels, the offer panel,
// the boosts' modal, and the player (Player, WithHealth "player", a sword volume on its model).
// Templates: "BotItalian" (agent, WithHealth, BotItalianAnimal, a model holder with an animator,
// an attack driver and a hit volume), the memes "MemeA".."MemeH" (each a model with animator,
// attack driver, hit volume and a renderer), "TransformEffect" and "DestroyToCharacter".

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "tests/support/game_test.h"

class AttackTrigger;
class BoostItem;
class BoostsController;
class ItalianMemGameController;
class MoneyControllerItalianAnimals;
class Player;
class WithHealth;

namespace arena_test {

inline constexpr float kFrame = 1.0f / 30.0f;

struct ArenaSpec {
    int memes = 8;
    float redClip = 1.0f;   // the voice length of every meme with an even index
    float blueClip = 1.5f;  // and of every odd one
    std::uint64_t seed = 1;
};

engine::audio_clip_ptr TestClip(float seconds);

/// A fighter "name" standing at `at`: kinematic body, box collider, WithHealth with `team`.
WithHealth& AddFighter(engine::world& w, const std::string& name, engine::vec3 at, const std::string& team);
/// A swing-mode hit volume (trigger sphere of `radius`) on a child of `owner`'s object.
AttackTrigger& AddVolume(engine::world& w, WithHealth& owner, float radius);
/// A boost zone at `at` (trigger box 3 x 2 x 3) selling `name` for `price`.
BoostItem& AddBoostZone(engine::world& w, const std::string& name, int price, engine::vec3 at);

class ArenaTest : public test_support::GameTest {
protected:
    /// Builds the arena (plus `extra` inside the same builder) without running a frame.
    void Make(const ArenaSpec& spec = {}, const std::function<void(engine::world&)>& extra = {});
    /// Runs until the controller's phase is `phase`; false after `maxSeconds`.
    bool RunToPhase(const std::string& phase, float maxSeconds = 60);
    /// Moves the player's body to `at` now (physics sees it at the next step).
    void PutPlayer(engine::vec3 at);
    int Coins() const;
    void SetCoins(int coins);
    /// Holds the phase at "fight" (no free-time bots), runs every fighter's set-up now, then one frame.
    void HoldFight();

    ItalianMemGameController* arena = nullptr;
    engine::object* player = nullptr;
    Player* playerScript = nullptr;
    WithHealth* playerHealth = nullptr;
    MoneyControllerItalianAnimals* wallet = nullptr;
    BoostsController* boosts = nullptr;
    engine::object* offerPanel = nullptr;
};

}  // namespace arena_test
