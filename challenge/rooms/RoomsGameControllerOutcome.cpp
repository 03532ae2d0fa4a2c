// The end of a rooms phase: who failed, the guards' shooting, the player's round and the count of
// won rounds up to the level's win.

#include <algorithm>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "player/HazardFailure.h"
#include "player/Player.h"

namespace {
const LocalText kInNoRoom{"You were in no room when the doors closed", "Когда двери закрылись, вы были вне комнаты",
                          "Kapılar kapandığında bir odada değildin"};
const LocalText kWrongRoom{"Your room did not hold the right number of players",
                           "В вашей комнате было не то число игроков", "Odanda doğru sayıda oyuncu yoktu"};
constexpr float kPlayerVerdictDelay = 2;
constexpr float kKillRetry = 3.5f;
constexpr float kNextRoundDelay = 10;
constexpr float kGuardReach = 10000;
constexpr int kWinsForLevel = 3;

bool Safe(const BotRoomLevel& bot) {
    const RoomItem* room = bot.RoomItem.get();
    if (!room || !room->doorClosed) return false;
    return room->AmountBotsInRoom + (room->PlayerInside ? 1 : 0) == room->AmountPlaceInRoom;
}

Player* PlayerOn(const engine::handle<engine::object>& o) {
    engine::object* p = o.get();
    return p ? p->get_component<Player>() : nullptr;
}
}  // namespace

void RoomsGameController::CheckFailedBots() {
    for (const auto& handle : Bots) {
        BotRoomLevel* bot = handle.get();
        BotCommon* common = bot ? bot->_botCommon.get() : nullptr;
        // A dead bot is out of the round: it can neither fail nor be shot again.
        if (!common || common->BotFailed || common->isDie) continue;
        if (Safe(*bot)) continue;
        failedBots.emplace_back(common);
    }
    invoke(&RoomsGameController::CheckPlayerFailed, kPlayerVerdictDelay);
}

void RoomsGameController::KillFailedBots() {
    if (Player::PlayerIsSecurity) {
        for (const auto& handle : RoomsForRound) {
            RoomItem* room = handle.get();
            if (!room) continue;
            room->OpenDoor();
            room->forceOpenDoor = true;
        }
        SetAllDoorsPurple();
        for (const auto& handle : failedBots) {
            BotCommon* bot = handle.get();
            if (!bot) continue;
            bot->OnFailedBot();
            if (auto* room = bot->object().get_component<BotRoomLevel>())
                if (engine::nav_agent* a = room->agent.get()) a->set_destination(GetRandomPosInDancePlace());
        }
        return;
    }

    std::vector<BotCommon*> served;
    bool unserved = false;
    for (const auto& handle : failedBots) {
        BotCommon* bot = handle.get();
        if (!bot) continue;
        BotSecurity* guard = GetNearestSecurityBot(bot->object());
        if (!guard) {
            unserved = true;
            continue;
        }
        guard->FailedBot = bot;
        guard->InitShootToPoint(&bot->object());
        served.push_back(bot);
    }
    for (BotCommon* bot : served) {
        std::erase_if(failedBots, [bot](const engine::handle<BotCommon>& h) { return h.get() == bot; });
        bot->BotFailed = true;
    }
    // A bot whose object is gone cannot be shot any more.
    std::erase_if(failedBots, [](const engine::handle<BotCommon>& h) { return !h.get(); });
    if (unserved) {
        invoke(&RoomsGameController::KillFailedBots, kKillRetry);
        return;
    }
    engine::log("INVOKE START ROUND");
    invoke(&RoomsGameController::StartRound, kNextRoundDelay);
}

BotSecurity* RoomsGameController::GetNearestSecurityBot(engine::object& failedBot) {
    float best = kGuardReach;
    BotSecurity* nearest = nullptr;
    const engine::vec3 at = failedBot.transform().position();
    for (const auto& handle : securityBots) {
        BotSecurity* guard = handle.get();
        if (!guard) continue;
        const float d = engine::distance(guard->transform().position(), at);
        if (d < best && !guard->ShootActive) {
            nearest = guard;
            best = d;
        }
    }
    return nearest;
}

void RoomsGameController::CheckPlayerFailed() {
    if (Player::PlayerIsSecurity) {
        CheckPlayerSecurityWin();
        return;
    }
    const RoomItem* last = nullptr;
    for (const auto& handle : Rooms)
        if (const RoomItem* room = handle.get(); room && room->PlayerInside) last = room;
    if (last && last->doorClosed && last->AmountPlaceInRoom == last->AmountBotsInRoom + 1)
        OnWinRound();
    else
        OnFailedPlayer(last ? kWrongRoom : kInNoRoom);
}

void RoomsGameController::OnFailedPlayer(const LocalText& cause) {
    if (!securityBots.empty())
        if (BotSecurity* guard = securityBots.front().get())
            if (engine::audio_source* s = guard->ShootSound.get()) s->play();
    // The hazard's failure: the fail sound, the death pose and the restart panel.
    engine::object* cube = _restartOnTrigger.get();
    engine::object* contestant = PlayerScript.get();
    if (HazardFailure* restart = cube ? cube->get_component<HazardFailure>() : nullptr)
        if (contestant) restart->OnPlayerCollision(*contestant);
    if (Player* p = PlayerOn(PlayerScript)) p->ShowDieEffectGreenLight(cause);
    cancel_invoke();
    engine::log("RoomsGameController: the contestant lost the round");
}

void RoomsGameController::CheckPlayerSecurityWin() {
    if (!Player::PlayerIsSecurity || _levelTimer > 0) return;
    if (!PlayerSecurity.get()) return;
    // The round's own failures decide: it is won once every bot that failed in it has been shot.
    // Counting the guard's kills instead would let a shot at an innocent bot, or at a bot left
    // over from an earlier round, win a round early or keep the count from ever matching.
    for (const auto& handle : failedBots)
        if (const BotCommon* bot = handle.get(); bot && !bot->isDie) return;
    OnWinRound();
}

void RoomsGameController::OnWinRound() {
    if (GameWinned) return;
    roomsAmountWin += 1;
    engine::logf("RoomsGameController: round won (", roomsAmountWin, ")");
    if (roomsAmountWin == kWinsForLevel) {
        GameWinned = true;
        if (Player* p = PlayerOn(PlayerScript)) p->ShowWinEffectGreenLight();
        cancel_invoke();
        return;
    }
    if (!Player::PlayerIsSecurity) return;
    StartRound();
    if (Player* guard = PlayerSecurity.get()) guard->KilledBots = {};
    failedBots = {};
}
