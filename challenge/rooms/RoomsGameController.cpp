/*
 * Runs the level as alternating phases. StartRound sets up the dance: it resets the rooms,
 * scatters the living bots and the contestant, and schedules GenerateRound. GenerateRound opens a
 * random set of rooms, deals their places to the bots and starts the countdown that late_update
 * runs down to the judging of the bots. Both begin by cancelling pending timed calls, so the
 * wandering and searching of one phase do not carry over into the next. Scene objects are held by
 * handles and tested before use, since they may be absent or gone.
 */
#include "challenge/rooms/RoomsGameController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/PlacesCaption.h"
#include "challenge/rooms/RoomDoorCollider.h"
#include "challenge/rooms/RoomItem.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "player/AdvancedWalkerController.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"

namespace {
constexpr float kStartDelay = 0.1f;
constexpr float kRoomsPhaseSeconds = 20;
// Seconds after the start of the dance. GenerateRound cancels those still pending, so a dance of 5
// s gets just the first.
constexpr float kDanceWanderTimes[] = {3, 6, 9, 12, 15, 18};
constexpr float kRoomlessWanderTimes[] = {1, 5, 10, 13};
constexpr float kSearchRepeat = 7;
constexpr int kMaxTries = 50;

// Gives null both when no object has the name and when it lacks the component; the handle then
// stays empty and the helpers below skip it.
template <class T>
T* OnObject(engine::world& w, const char* name) {
    engine::object* o = w.find(name);
    return o ? o->get_component<T>() : nullptr;
}

// A bot without a BotCommon counts as not alive, so it is dropped from the round.
bool Alive(const BotRoomLevel& bot) {
    const BotCommon* common = bot._botCommon.get();
    return common && !common->BotFailed && !common->isDie;
}

void SetActive(const engine::handle<engine::object>& o, bool on) {
    if (engine::object* p = o.get()) p->set_active(on);
}

void Play(const engine::handle<engine::audio_source>& s) {
    if (engine::audio_source* p = s.get()) p->play();
}

void Stop(const engine::handle<engine::audio_source>& s) {
    if (engine::audio_source* p = s.get()) p->stop();
}

void SetTextObjectActive(const engine::handle<engine::ui::text>& t, bool on) {
    if (engine::ui::text* p = t.get()) p->object().set_active(on);
}

void SetDestination(BotRoomLevel& bot, engine::vec3 to) {
    if (engine::nav_agent* a = bot.agent.get()) a->set_destination(to);
}
}  // namespace

void RoomsGameController::start() {
    // The leading `::` is needed because the member of the same name hides the class.
    if (auto* guard = world().find_component<::PlayerSecurity>(true))
        PlayerSecurity = guard->object().get_component<Player>();
    timer = world().find("timer");
    if (auto* contestant = world().find_component<PlayerBasic>(true)) PlayerScript = &contestant->object();
    RotationObj = world().find("RotationObj");
    RoomSound = OnObject<engine::audio_source>(world(), "roomsSound");
    actionSound = OnObject<engine::audio_source>(world(), "actionSound");
    pipSound = OnObject<engine::audio_source>(world(), "pipSound");
    pressSound = OnObject<engine::audio_source>(world(), "pressSound");
    RandomPosCollider = world().find("RandomPosCollider");
    AmountPlaceInRoomUI = OnObject<engine::ui::text>(world(), "AmountPlaceInRoom");
    SetTextObjectActive(AmountPlaceInRoomUI, false);
    for (RoomItem* room : world().find_components<RoomItem>()) Rooms.emplace_back(room);
    for (BotRoomLevel* bot : world().find_components<BotRoomLevel>()) Bots.emplace_back(bot);
    // Delayed so that the other components' start can run first. Alive reads the handle that
    // BotRoomLevel::start fills, and a bot without it would be filtered out of the list for good.
    invoke(&RoomsGameController::StartRound, kStartDelay);
    MinutesTimer = OnObject<engine::ui::text>(world(), "minutes");
    SecondsTimer = OnObject<engine::ui::text>(world(), "seconds");
    securityBots.clear();
    for (BotSecurity* guard : world().find_components<BotSecurity>()) securityBots.emplace_back(guard);
    _restartOnTrigger = world().find("RestartOnTriggerCube");
    engine::logf("RoomsGameController: ", Rooms.size(), " rooms, ", Bots.size(), " bots, ", securityBots.size(),
                 " guards");
}

void RoomsGameController::StartRound() {
    engine::log("rooms StartRound");
    SetTextObjectActive(AmountPlaceInRoomUI, false);
    SetActive(timer, false);
    // Has to come before the invoke calls further down, or it would cancel the new round's own
    // schedule.
    cancel_invoke();
    SetActive(RotationObj, true);
    Play(RoomSound);
    Play(pipSound);
    Stop(actionSound);
    engine::log("rooms StartRound 1");
    SetAllDoorsPurple();
    engine::log("rooms StartRound 2");
    engine::log("rooms StartRound 3");
    if (!Player::PlayerIsSecurity) {
        engine::log("rooms set player pos 1");
        if (PlayerScript) start_routine(setPlayerToPos(GetRandomPosInDancePlace()));
        engine::log("rooms set player pos 2");
    }
    // Stops late_update from counting during the dance. The refilled timer and the cleared
    // `timerEnd` take effect once GenerateRound sets this flag again.
    timerActive = false;
    SetActive(timer, false);
    _levelTimer = kRoomsPhaseSeconds;
    timerEnd = false;
    ResetRooms();
    engine::log("rooms StartRound 4");

    for (const auto& handle : Bots) {
        BotRoomLevel* bot = handle.get();
        if (!bot || !Alive(*bot)) continue;
        bot->RoomItem.reset();
        // The bot's contestant component is what walks it (see BotRoomLevel).
        if (auto* walking = bot->object().get_component<BotCommon>()) walking->set_enabled(true);
        engine::nav_agent* a = bot->agent.get();
        // The agent is off while the bot jumps to its new spot and gets its destination only after
        // it is on again, so the jump is not made under a running agent.
        if (a) a->set_enabled(false);
        bot->transform().set_position(GetRandomPosInDancePlace());
        if (a) {
            a->set_enabled(true);
            a->set_destination(GetRandomPosInDancePlace());
        }
        for (float t : kDanceWanderTimes) invoke(&RoomsGameController::SetRandomPosInDancePlaceForBots, t);
    }
    // The list only shrinks here: a bot that has failed or died is not picked up again in later
    // rounds.
    FilterBotsForRound();

    // The upper bound of an integer range is excluded, as the index draws below rely on, so the
    // first dance lasts 12 to 16 s and later ones 5 to 16 s.
    const int seconds = isFirstStart ? random().range(12, 17) : random().range(5, 17);
    invoke(&RoomsGameController::GenerateRound, static_cast<float>(seconds));
    isFirstStart = false;
}

void RoomsGameController::SetRandomPosInDancePlaceForBots() {
    for (const auto& handle : Bots)
        if (BotRoomLevel* bot = handle.get()) SetDestination(*bot, GetRandomPosInDancePlace());
}

// Holds the contestant at `pos` for about 0.6 s by setting the position four times: at once and
// after roughly 0.1, 0.3 and 0.6 s. The walker is off and the body kinematic meanwhile, so neither
// moves the player away; the last call gives both back.
engine::routine RoomsGameController::setPlayerToPos(engine::vec3 pos) {
    // A local copy lives in the routine's own frame, so the reference the lambda captures stays
    // valid across the waits. The object itself may go in between, hence the fresh lookup on each
    // call.
    const engine::handle<engine::object> target = PlayerScript;
    auto place = [&target, pos](bool release, bool hold) {
        engine::object* o = target.get();
        if (!o) return;
        auto* walker = o->get_component<AdvancedWalkerController>();
        auto* body = o->get_component<engine::rigid_body>();
        if (hold) {
            if (walker) walker->set_enabled(false);
        }
        o->transform().set_position(pos);
        if (hold && body) body->is_kinematic = true;
        if (release) {
            if (walker) walker->set_enabled(true);
            if (body) body->is_kinematic = false;
        }
    };
    place(false, true);
    co_await engine::wait_seconds{0.1f};
    place(false, false);
    co_await engine::wait_seconds{0.2f};
    place(false, false);
    co_await engine::wait_seconds{0.3f};
    place(true, false);
    co_await engine::next_frame{};
}

void RoomsGameController::ResetRooms() {
    for (const auto& handle : Rooms) {
        RoomItem* room = handle.get();
        if (!room) continue;
        // Must be cleared before the next GenerateRound, whose CloseDoor calls would otherwise be
        // refused.
        room->forceOpenDoor = false;
        room->PlayerInside = false;
        room->AmountPlaceReserved = 0;
        // With 0 places no bot entering during the dance can fill the room and close it.
        room->AmountPlaceInRoom = 0;
        engine::log(" AmountPlaceInRoom = 0");
        room->AmountBotsInRoom = 0;
        room->SetBotInRoomAmount(0);
    }
}

void RoomsGameController::FilterBotsForRound() {
    std::vector<engine::handle<BotRoomLevel>> kept;
    for (const auto& handle : Bots)
        if (BotRoomLevel* bot = handle.get(); bot && Alive(*bot)) kept.push_back(handle);
    Bots = std::move(kept);
}

void RoomsGameController::SetAllDoorsPurple() {
    for (const auto& handle : Rooms)
        if (RoomItem* room = handle.get()) room->SetPurpleMaterialDoor();
}

// Covers the rooms of the current draw, not every room in the scene.
void RoomsGameController::CloseAllRooms() {
    for (const auto& handle : RoomsForRound)
        if (RoomItem* room = handle.get()) room->CloseDoor();
}

bool RoomsGameController::IsRoundRoom(const RoomItem* room) const {
    return std::any_of(RoomsForRound.begin(), RoomsForRound.end(), [room](const auto& h) { return h.get() == room; });
}

void RoomsGameController::GenerateRound() {
    engine::log("GenerateRound");
    cancel_invoke();
    SetActive(timer, true);
    SetActive(RotationObj, false);
    Stop(RoomSound);
    if (engine::audio_source* s = actionSound.get()) {
        s->set_time(0);
        s->play();
    }
    Play(pipSound);
    SetTextObjectActive(AmountPlaceInRoomUI, false);
    // Needs the previous round's list, so it has to run before the clear below. In the first round
    // the list is still empty and nothing closes.
    CloseAllRooms();
    RoomsForRound.clear();
    RoomsPlayer.clear();
    BotsWithoutRoom.clear();
    searchRooms_.clear();
    timerActive = true;

    // A room whose object is gone can be neither opened nor judged.
    std::erase_if(Rooms, [](const engine::handle<RoomItem>& r) { return !r.get(); });
    // After these two purges the loops below can use the rooms and bots without testing each
    // handle.
    std::erase_if(Bots, [](const engine::handle<BotRoomLevel>& b) { return !b.get(); });

    const int n = static_cast<int>(Bots.size());
    // Gives 1 to 4 places, but no more than there are bots: with 3 bots the range is 1 to 3. With
    // no bots it is 1, which keeps the division below valid.
    const int places = n <= 1 ? 1 : random().range(1, std::min(n, 4) + 1);
    // Rounds down, which leaves some bots without a place: 10 bots at 4 places give 2 rooms with 8
    // places, one of them held for the player, so at least 3 bots are left over.
    int roundRooms = n / places;
    // The draw below repeats until it has this many different rooms, so asking for more than exist
    // would never end.
    if (roundRooms > static_cast<int>(Rooms.size())) {
        engine::logf("RoomsGameController: ", roundRooms, " rooms needed, only ", Rooms.size(), " in the scene");
        roundRooms = static_cast<int>(Rooms.size());
    }
    // Rooms with a place held for the player: 1 for up to 3 round rooms, 2 for 4 to 6, 3 from 7
    // on. The outer minimum gives 0 when there are no round rooms, so the second draw does not
    // pick from an empty list.
    const int playerRooms = std::min(roundRooms <= 3 ? 1 : roundRooms <= 6 ? 2 : 3, roundRooms);

    while (static_cast<int>(RoomsForRound.size()) < roundRooms) {
        const auto& pick = Rooms[static_cast<std::size_t>(random().range(0, static_cast<int>(Rooms.size())))];
        // A room already drawn is thrown back and the draw repeats, so the list holds no
        // duplicates.
        if (!IsRoundRoom(pick.get())) RoomsForRound.push_back(pick);
    }
    for (const auto& handle : RoomsForRound) {
        RoomItem* room = handle.get();
        engine::logf(" AmountPlaceInRoom = ", places);
        room->AmountPlaceInRoom = places;
        room->AmountPlaceReserved = 0;
        room->OpenDoor();
    }
    for (const auto& handle : Rooms) {
        RoomItem* room = handle.get();
        engine::logf(" AmountPlaceInRoom = ", places);
        // Rooms outside the round get places too, so one whose door is opened later passes the
        // free-place test of the late search.
        room->AmountPlaceInRoom = places;
        room->AmountPlaceReserved = 0;
        const bool open = IsRoundRoom(room);
        if (open) {
            room->OpenDoor();
            room->SetPurpleMaterialDoor();
        } else {
            room->CloseDoor();
            room->SetGreyMaterialDoor();
        }
        SetActive(room->lampGO, open);
    }

    while (static_cast<int>(RoomsPlayer.size()) < playerRooms) {
        const auto& pick =
            RoomsForRound[static_cast<std::size_t>(random().range(0, static_cast<int>(RoomsForRound.size())))];
        const bool taken =
            std::any_of(RoomsPlayer.begin(), RoomsPlayer.end(), [&pick](const auto& h) { return h == pick; });
        if (taken) continue;
        // Comes after all reservations were zeroed and before the bots are dealt. With 1 place per
        // room, such a room is full before any bot draws.
        pick->AmountPlaceReserved = 1;
        RoomsPlayer.push_back(pick);
    }

    for (const auto& handle : Bots) {
        BotRoomLevel* bot = handle.get();
        RoomItem* found = nullptr;
        // Allows 51 random draws per bot. A bot that hits only full rooms is treated as roomless,
        // even if a place is still free somewhere.
        for (int tries = 0; tries <= kMaxTries && !found;) {
            if (RoomsForRound.empty()) break;
            RoomItem* room =
                RoomsForRound[static_cast<std::size_t>(random().range(0, static_cast<int>(RoomsForRound.size())))]
                    .get();
            ++tries;
            if (room->AmountPlaceReserved < places) {
                // Reserved at the draw, not on arrival, so bots still on their way count as well.
                room->AmountPlaceReserved += 1;
                found = room;
            }
        }
        if (found) {
            SetDestination(*bot, found->transform().position());
            continue;
        }
        // The two lists run in parallel: entry i of `searchRooms_` is the room that roomless bot i
        // is heading for, empty for now.
        BotsWithoutRoom.push_back(handle);
        searchRooms_.emplace_back();
        for (float t : kRoomlessWanderTimes) invoke(&RoomsGameController::SetRandomPosForBoutsWitoutRoom, t);
    }

    if (engine::ui::text* label = AmountPlaceInRoomUI.get()) {
        label->object().set_active(true);
        label->set(std::to_string(places));
        if (engine::object* caption = label->object().find_child("PlacesCaption"))
            if (auto* text = caption->get_component<engine::ui::text>()) text->set(PlacesCaption(places).Current());
    }
    // First search 11 to 14 s into the 20 s countdown. One at 11 s is followed by another at 18 s;
    // one at 14 s has its repeat due at 21 s, after time is up.
    invoke(&RoomsGameController::FindRoomsForBotWithoutRoom, static_cast<float>(random().range(11, 15)));
}

void RoomsGameController::SetRandomPosForBoutsWitoutRoom() {
    for (const auto& handle : BotsWithoutRoom)
        if (BotRoomLevel* bot = handle.get()) SetDestination(*bot, GetRandomPosInDancePlace());
}

void RoomsGameController::FindRoomsForBotWithoutRoom() {
    // In guard mode this also ends the chain, because the repeat at the bottom is not reached.
    if (Player::PlayerIsSecurity) return;
    engine::log("FindRoomsForBotWithoutRoom");
    engine::logf("FindRoomsForBotWithoutRoom BotsWithoutRoom", BotsWithoutRoom.size());
    searchRooms_.resize(BotsWithoutRoom.size());
    for (std::size_t i = 0; i < BotsWithoutRoom.size(); ++i) {
        BotRoomLevel* bot = BotsWithoutRoom[i].get();
        if (!bot) continue;
        // Also null when the room object is gone, in which case the bot searches afresh without
        // giving a place back.
        RoomItem* sent = searchRooms_[i].get();
        if (sent && sent->doorClosed) {
            // Its room closed before it got there: give the place back and look again.
            sent->AmountPlaceReserved = std::max(sent->AmountPlaceReserved - 1, 0);
            searchRooms_[i].reset();
            sent = nullptr;
        }
        if (!sent) {
            float best = 0;
            for (const auto& handle : Rooms) {
                RoomItem* room = handle.get();
                if (!room || room->doorClosed || room->AmountPlaceReserved >= room->AmountPlaceInRoom) continue;
                const float d = engine::distance(room->transform().position(), bot->transform().position());
                // The empty `sent` marks the first candidate, so the initial 0 in `best` is never
                // compared. Distances are straight lines, not walking paths.
                if (!sent || d < best) {
                    sent = room;
                    best = d;
                }
            }
            // No open room with a free place: the bot keeps its current destination and is tried
            // again in the next pass.
            if (!sent) continue;
            // Taken at once, so bots later in the same pass see it: the last free place goes to
            // the bot that comes first in the list, not to the nearest one.
            sent->AmountPlaceReserved += 1;
            searchRooms_[i] = sent;
        }
        // Repeated for bots that already have a room, because the wander call at 13 s may have
        // re-aimed a bot sent off at 11 s.
        SetDestination(*bot, sent->transform().position());
    }
    // Keeps repeating until the next phase cancels the pending calls.
    if (!BotsWithoutRoom.empty()) invoke(&RoomsGameController::FindRoomsForBotWithoutRoom, kSearchRepeat);
}

// Picks a point in the world-space box of the area's renderer: a centre of 10 with an extent of 2
// gives 8 to 12 on that axis. Without the area or its renderer, every caller gets the controller's
// own position.
engine::vec3 RoomsGameController::GetRandomPosInDancePlace() {
    const engine::object* area = RandomPosCollider.get();
    const auto* r = area ? area->get_component<engine::mesh_renderer>() : nullptr;
    if (!r) return transform().position();
    const engine::bounds b = r->world_bounds();
    const float x = random().range(b.center.x - b.extents.x, b.center.x + b.extents.x);
    const float y = random().range(b.center.y - b.extents.y, b.center.y + b.extents.y);
    const float z = random().range(b.center.z - b.extents.z, b.center.z + b.extents.z);
    return engine::vec3{x, y, z};
}

void RoomsGameController::late_update() {
    if (!timerActive) return;
    _levelTimer -= time().delta_time();
    if (_levelTimer < 0) {
        _levelTimer = 0;
        // The timer is clamped to 0 and drops below it again next frame, so this block is entered
        // every frame after the end. The flag limits the judging to the first time, while the
        // guard's win check goes on running.
        if (!timerEnd) {
            timerEnd = true;
            SetActive(timer, !Player::PlayerIsSecurity);
            CheckFailedBots();
            KillFailedBots();
        }
        CheckPlayerSecurityWin();
    }
    // Drawn after the clamp, so the display stops at zero.
    UpdateTimerVisual();
}

void RoomsGameController::UpdateTimerVisual() {
    // Rounded to tenths before the minutes are split off, so 59.96 s reads 1:00.0, not 0:60.0.
    const double tenths = std::round(std::max(0.0, static_cast<double>(_levelTimer)) * 10);
    // 600 tenths make a minute: 75.34 s becomes 753 tenths, shown as 1 and 15.3.
    const int minutes = static_cast<int>(tenths) / 600;
    if (engine::ui::text* t = MinutesTimer.get()) t->set(std::to_string(minutes));
    char seconds[16];
    // Pads to four characters, so 5.2 s reads 05.2.
    std::snprintf(seconds, sizeof seconds, "%04.1f", (tenths - 600.0 * minutes) / 10);
    if (engine::ui::text* t = SecondsTimer.get()) t->set(seconds);
}

// Acts on the door zone the player last entered, as registered by RoomDoorCollider. With no zone
// registered the click is ignored, without a sound.
void RoomsGameController::OnClickToggleDoor() {
    RoomDoorCollider* zone = _RoomDoorCollider.get();
    if (!zone) return;
    Play(pressSound);
    if (RoomItem* room = zone->_roomItem.get()) room->ToggleRoomDoor();
}
