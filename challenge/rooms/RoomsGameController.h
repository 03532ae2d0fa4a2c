#pragma once
// The door-rooms level, played in rounds of two phases. The dance phase (StartRound): music, the
// contestant put into the dance area, the bots wandering there to a fresh point every 3 s, every
// door purple. The rooms phase (GenerateRound), 12 to 16 s after the first dance phase began and
// 5 to 16 s after a later one: N places per room are announced (1 to 4, never more than the
// bots), the round rooms open (purple, lamp on) and the others close (grey, lamp off), some round
// rooms keep one place for the player, each bot is sent to a room with a free place or left
// roomless to wander, and a 20 s timer runs. When it runs out every bot that is not safe in a
// closed, exactly full room fails; the guard bots shoot them (contestant mode) or they go on the
// guard player's kill order (guard mode), and the contestant's or the guard's round is decided.
// The third won round wins the level; the contestant's first lost round loses it.
//
// Everything is looked up when the component starts (see the fields); a missing object leaves its
// reference empty and the steps that use it are skipped. Bots that have failed, and bots that
// died without failing (a guard player's shot at a safe bot), take no further part in rounds.
// A round never opens more rooms than the scene holds (logged).

#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "shell/LocalText.h"

class BotCommon;
class BotRoomLevel;
class BotSecurity;
class Player;
class RoomDoorCollider;
class RoomItem;

class RoomsGameController : public engine::component {
public:
    /// Every active room, in scene order.
    std::vector<engine::handle<RoomItem>> Rooms;
    /// The rooms opened for the current rooms phase, in the order of their choice.
    std::vector<engine::handle<RoomItem>> RoomsForRound;
    /// The round rooms keeping one place for the player.
    std::vector<engine::handle<RoomItem>> RoomsPlayer;
    /// The bots of the current round.
    std::vector<engine::handle<BotRoomLevel>> Bots;
    /// The bots that got no place in a round room this rooms phase.
    std::vector<engine::handle<BotRoomLevel>> BotsWithoutRoom;
    /// The door button panel and its two looks; set in the scene.
    engine::handle<engine::object> buttonsTriggerButtonUI;
    engine::handle<engine::object> buttonsTriggerButtonOpenUI;
    engine::handle<engine::object> buttonsTriggerButtonCloseUI;
    /// "RandomPosCollider": its mesh renderer's world box is the dance area.
    engine::handle<engine::object> RandomPosCollider;
    /// On "AmountPlaceInRoom": the places per room during the rooms phase.
    engine::handle<engine::ui::text> AmountPlaceInRoomUI;
    /// The contestant player object (the first `PlayerBasic`, inactive included).
    engine::handle<engine::object> PlayerScript;
    /// The guard player's `Player` (the first `PlayerSecurity`, inactive included).
    engine::handle<Player> PlayerSecurity;
    /// On "roomsSound", "actionSound", "pipSound" and "pressSound".
    engine::handle<engine::audio_source> RoomSound;
    engine::handle<engine::audio_source> actionSound;
    engine::handle<engine::audio_source> pipSound;
    engine::handle<engine::audio_source> pressSound;
    /// "RotationObj": shown during the dance phase only.
    engine::handle<engine::object> RotationObj;
    /// The bots that failed the current round.
    std::vector<engine::handle<BotCommon>> failedBots;
    /// Every active guard bot.
    std::vector<engine::handle<BotSecurity>> securityBots;
    /// Seconds left in the rooms phase.
    float _levelTimer = 20;
    /// "timer", "minutes" and "seconds": the timer display.
    engine::handle<engine::object> timer;
    engine::handle<engine::ui::text> MinutesTimer;
    engine::handle<engine::ui::text> SecondsTimer;
    /// The end of the current rooms phase has been handled.
    bool timerEnd = false;
    bool timerActive = false;
    /// "RestartOnTriggerCube", whose hazard (a `HazardFailure`) fails the contestant;
    /// without it the contestant fails through its Player alone.
    engine::handle<engine::object> _restartOnTrigger;
    /// Rounds won so far.
    std::int32_t roomsAmountWin = 0;
    bool isFirstStart = true;
    /// The door zone the player stands in.
    engine::handle<RoomDoorCollider> _RoomDoorCollider;
    /// The level is won.
    bool GameWinned = false;

    void start() override;
    /// The timer, after all updates.
    void late_update() override;

    // The round cycle.
    void StartRound();
    void GenerateRound();
    void SetRandomPosInDancePlaceForBots();
    void SetRandomPosForBoutsWitoutRoom();
    /// Sends roomless bots to open rooms with a free place; repeats every 7 s (contestant mode).
    void FindRoomsForBotWithoutRoom();
    /// A random point of the dance area (the controller's position without one).
    engine::vec3 GetRandomPosInDancePlace();
    /// Holds the contestant at `pos` for 0.6 s, walker off and body kinematic.
    engine::routine setPlayerToPos(engine::vec3 pos);
    void ResetRooms();
    void FilterBotsForRound();
    void SetAllDoorsPurple();
    void CloseAllRooms();
    void UpdateTimerVisual();

    // The end of a rooms phase.
    void CheckFailedBots();
    void KillFailedBots();
    /// The nearest free guard strictly within 10000 units; earlier guards win ties.
    BotSecurity* GetNearestSecurityBot(engine::object& failedBot);
    void CheckPlayerFailed();
    /// The contestant loses the round; `cause` is the restart panel's line for it.
    void OnFailedPlayer(const LocalText& cause);
    /// Guard mode, after the timer has run out: the round is won once every bot that failed in it
    /// is dead (a round without failures at once).
    void CheckPlayerSecurityWin();
    void OnWinRound();

    /// The door button: toggles the door of the zone the player stands in.
    void OnClickToggleDoor();

private:
    bool IsRoundRoom(const RoomItem* room) const;
    /// Per entry of BotsWithoutRoom: the room its search sent it to, so that later searches
    /// neither reserve a second place for it nor send it elsewhere while that room stays open.
    std::vector<engine::handle<RoomItem>> searchRooms_;
};
