#pragma once
// The arena's round controller on "ItalianMemGameController": an endless cycle of free time
// (ten roaming bots, 5 s the first time then 10 s), the meme presentation (2 s, then each team's
// meme picture and voice, red first), the team choice (10 s; the user joins a team by walking
// into its zone) and the fight (until one team list is empty while the other is not, at most
// 40 s). A won fight of the user's team pays 500 arena coins and one saved win, unless the user
// died in it. Fighters are the `WithHealth` of the player and of the bots made from "BotItalian".
// A user who joined no team is in no team list. 3 s after every fight the ad countdown screen
// comes on when the ads hub's 45 s gate is open. Missing scene objects skip the steps that need
// them.

#include <string>
#include <vector>

#include "ads/yandex.h"
#include "arena/MemItem.h"
#include "platform/core/bounds.h"
#include "platform/core/world.h"
#include "player/ArenaHooks.h"

namespace engine {
class audio_source;
class particle_system;
namespace ui {
class image;
class text;
}  // namespace ui
}  // namespace engine
class BotItalianAnimal;
class InternationalText;
class MoneyControllerItalianAnimals;
class WithHealth;

class ItalianMemGameController : public ArenaRoundHook {
public:
    static constexpr const char* BotTemplate = "BotItalian";
    static constexpr int FreeTimeBots = 10;
    static constexpr float FreeTimeSeconds = 10;
    static constexpr float ChooseSeconds = 10;
    static constexpr float FightSeconds = 40;
    static constexpr int WinReward = 500;

    std::vector<int> WasSelectedMemesIndex;
    std::vector<MemItem> Memes;
    MemItem BlueTeamMemItem;
    MemItem RedTeamMemItem;
    engine::handle<engine::ui::image> BlueTimeSpriteImage, RedTimeSpriteImage;
    float _fightTimer = 30;
    float _fightBeginAfterTimer = 15;
    engine::handle<engine::object> FightBeginFrom;
    engine::handle<engine::ui::text> TimerText;
    engine::handle<engine::audio_source> GongSound, ButtonSound, ClockSound, WinSound;
    std::vector<engine::handle<BotItalianAnimal>> bots;
    engine::handle<engine::object> RedTeamPlaceTrigger, BlueTeamPlaceTrigger;
    engine::handle<engine::particle_system> SalutParticles;
    engine::handle<engine::object> RedTeamSpawn, BlueTeamSpawn;
    std::string roundState = "free_time";
    std::string TeamNamePlayer;
    engine::handle<engine::object> WallGameArena;
    engine::handle<engine::object> playerObject;
    std::vector<engine::handle<WithHealth>> RedTeamBots, BlueTeamBots;
    bool PlayerWasDie = false;
    engine::handle<engine::object> RedWinsText, BlueWinsText, DrawWinsText;
    engine::handle<MoneyControllerItalianAnimals> wallet;
    engine::handle<engine::object> freeArea;
    /// The ad countdown screen (the object of the first `AdTimerCanvasForSearch`).
    engine::handle<engine::object> AdTimer;
    engine::handle<yandex> yandexScript;
    std::vector<engine::handle<InternationalText>> TranslateOnStart;
    float FreeStateTimer = 5;
    bool FreeTimeWasStarted = false;
    bool presentMemesStarted = false;

    void start() override;
    void late_update() override;

    void CheckGameEnd();
    void RemoveFromTeamAfterDie(WithHealth& withHealth);
    /// A point drawn uniformly in the box (x, then y, then z).
    static engine::vec3 RandomPointInBounds(const engine::bounds& b, engine::random& random);
    void SetPlayerTeamName(const std::string& nextTeamName) { TeamNamePlayer = nextTeamName; }
    ArenaMemeOffer TeamMeme(const std::string& teamName) const override;

    /// The world box of the first collider on `zone` (empty box at the origin without one).
    static engine::bounds ZoneBounds(const engine::object* zone);
    void InvokeStart();
    void InvokeAdTimerActivate();
    void GetRandomMemes();
    void SpawnBotsForTeamPlace(int amountBots, const std::string& TeamName);
    void SpawnBigBot(const std::string& TeamName);
    void OnWinCommon(const std::string& winnedTeam);
    void OnFightTimeEnd();

private:
    void FreeTimeStep();
    void ChooseStep();
    void FightStep();
    void StartFight();
    engine::routine PresentMemes();
    /// A fight bot of colour `TeamName` at a random point of its spawn zone, listed in its team.
    BotItalianAnimal* SpawnTeamBot(const std::string& TeamName);
    std::string LabelFor(const std::string& colour) const;
    WithHealth* PlayerHealth() const;
};
