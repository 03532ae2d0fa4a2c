// The end of a rooms phase: which bots fail, the guards' hand-over, the contestant's and the
// guard's rounds, and the count of won rounds up to the level's win.

#include <algorithm>

#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/render/mesh_renderer.h"
#include "player/Player.h"
#include "tests/challenge/rooms/rooms_fixture.h"

namespace rooms_test {
namespace {

using engine::vec3;

// Checks how a rooms phase is judged and what follows from it. CheckFailedBots fills failedBots
// and schedules CheckPlayerFailed; KillFailedBots hands the listed bots to free guards and, once
// the list is empty, schedules StartRound, which leads on to GenerateRound. Some tests call these
// stages directly, after cancel_invoke has dropped what was pending, and others shorten the
// level's timer and let it run out. This helper tells whether a bot is on the list by comparing
// BotCommon pointers.
bool Failed(const RoomsGameController& level, const BotRoomLevel& bot) {
    return std::any_of(level.failedBots.begin(), level.failedBots.end(),
                       [&bot](const auto& h) { return h.get() == bot._botCommon.get(); });
}

// One row of room state and the verdict expected for the bot. `botsInside` includes the judged bot
// when it is in the room but not the player, who adds one more through `playerInside`.
struct SafetyCase {
    const char* name;
    bool inRoom, closed;
    int places, botsInside;
    bool playerInside;
    bool fails;
};

// Safe means a closed door and bots plus player equal to the places: 1 bot and the player fill 2
// places, while 2 bots and the player make 3 and fail.
TEST_F(RoomsTest, ABotIsSafeOnlyInAClosedRoomHoldingExactlyItsPlaces) {
    const SafetyCase cases[] = {
        {"full closed room", true, true, 2, 2, false, false},
        {"full open room", true, false, 2, 2, false, true},
        {"overcrowded closed room", true, true, 2, 3, false, true},
        {"closed room one short", true, true, 3, 2, false, true},
        {"shared with the player, full", true, true, 2, 1, true, false},
        {"shared with the player, overcrowded", true, true, 2, 2, true, true},
        {"in no room", false, false, 1, 0, false, true},
    };
    Make({.rooms = 1, .bots = 1, .guards = 0});
    Run(0.2f);
    // Drops the calls already scheduled, so that no stage runs except those the test calls itself.
    level->cancel_invoke();
    RoomItem& room = *rooms[0];
    BotRoomLevel& bot = *bots[0];
    for (const SafetyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts are written directly and no frame is run before the check, so nothing
        // recounts them from the bots' real positions.
        room.doorClosed = c.closed;
        room.AmountPlaceInRoom = c.places;
        room.AmountBotsInRoom = c.botsInside;
        room.PlayerInside = c.playerInside;
        bot.RoomItem = c.inRoom ? &room : nullptr;
        // Emptied for each row, or a verdict from an earlier row would still be found on the list.
        level->failedBots.clear();
        level->CheckFailedBots();
        EXPECT_EQ(Failed(*level, bot), c.fails);
        EXPECT_TRUE(level->is_invoking(&RoomsGameController::CheckPlayerFailed));
        // Removed again so that the next row's check sees a call scheduled by that row.
        level->cancel_invoke();
    }
    // A bot that failed before, or that is dead, is not judged again.
    for (bool dead : {false, true}) {
        // Exactly one flag is set per pass, so each must be enough by itself. The last row left
        // the bot in no room, which would otherwise fail it.
        bot._botCommon->BotFailed = !dead;
        bot._botCommon->isDie = dead;
        level->failedBots.clear();
        level->CheckFailedBots();
        EXPECT_TRUE(level->failedBots.empty());
    }
    // Nor does a dead bot take part in the next round.
    level->FilterBotsForRound();
    // The loop's last pass left the bot marked dead, and that is what the filter removes it for.
    EXPECT_TRUE(level->Bots.empty());
}

enum class Verdict { Win, Fail };

// State of the contestant's room and the verdict on him. `botsInside` leaves him out, so a room of
// 3 places is full with 2 bots.
struct PlayerCase {
    const char* name;
    bool inside, closed;
    int places, botsInside;
    bool laterRoomLoses;  // a later room of the list also holds the player, in a losing state
    Verdict verdict;
};

class PlayerRoundTest : public RoomsTest, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerRoundTest, TheContestantsLastRoomDecidesHisRound) {
    const PlayerCase& c = GetParam();
    Make({.rooms = 2, .bots = 0, .guards = 1});
    Run(1.2f);
    level->cancel_invoke();
    RoomItem& room = *rooms[0];
    room.PlayerInside = c.inside;
    room.doorClosed = c.closed;
    room.AmountPlaceInRoom = c.places;
    room.AmountBotsInRoom = c.botsInside;
    // The first room stays a winning one while the second, later in the list, has an open door.
    // The contestant loses, so the last room that holds him decides.
    if (c.laterRoomLoses) {
        rooms[1]->PlayerInside = true;
        rooms[1]->doorClosed = false;
    }
    // Scheduled by hand, so that there is a pending round for the verdict to keep or to cancel.
    level->invoke(&RoomsGameController::StartRound, 10);
    level->CheckPlayerFailed();
    const bool won = c.verdict == Verdict::Win;
    EXPECT_EQ(level->roomsAmountWin, won ? 1 : 0);
    EXPECT_EQ(ContestantPlayer().PlayerDie, !won);
    // A lost round is carried out by a guard's shot, which is why this level has a guard.
    EXPECT_EQ(guards[0]->ShootSound->is_playing(), !won);
    // A lost round ends the level: the scheduled round never starts.
    EXPECT_EQ(level->is_invoking(&RoomsGameController::StartRound), won);
}

// Closed rooms again compare bots plus the contestant with the places: 2 + 1 fills 3, 1 + 1 is one
// short of 3, and 2 + 1 is too many for 2. The names become part of the test names, where
// GoogleTest accepts no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rooms, PlayerRoundTest,
    ::testing::Values(PlayerCase{"AloneInAClosedOnePlaceRoom", true, true, 1, 0, false, Verdict::Win},
                      PlayerCase{"ClosedRoomFilledWithBots", true, true, 3, 2, false, Verdict::Win},
                      PlayerCase{"ClosedRoomOneShort", true, true, 3, 1, false, Verdict::Fail},
                      PlayerCase{"ClosedRoomOvercrowded", true, true, 2, 2, false, Verdict::Fail},
                      PlayerCase{"OpenRoom", true, false, 1, 0, false, Verdict::Fail},
                      PlayerCase{"OutsideEveryRoom", false, true, 1, 0, false, Verdict::Fail},
                      PlayerCase{"TheLastRoomOfTheListCounts", true, true, 1, 0, true, Verdict::Fail}),
    [](const ::testing::TestParamInfo<PlayerCase>& info) { return info.param.name; });

TEST_F(RoomsTest, FreeGuardsTakeTheFailedBotsPassByPassAndTheNextRoundFollowsTenSecondsLater) {
    Make({.rooms = 1, .bots = 5, .guards = 3});
    Run(0.2f);
    level->cancel_invoke();
    level->CheckFailedBots();
    ASSERT_EQ(level->failedBots.size(), 5u);
    // CheckFailedBots has just scheduled the contestant's own verdict. He is in no room, so it
    // would end the level before the guards finish.
    level->cancel_invoke();
    level->KillFailedBots();
    // The guard nearest the dance area (the last one) takes the first bot.
    EXPECT_EQ(guards[2]->FailedBot.get(), bots[0]->_botCommon.get());
    EXPECT_EQ(guards[1]->FailedBot.get(), bots[1]->_botCommon.get());
    // One pass gives each free guard one bot, so three guards leave two of the five waiting.
    EXPECT_EQ(level->failedBots.size(), 2u);
    // BotFailed is set when a guard takes the bot, not when it is put on the list, so the last two
    // are still unmarked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bots[static_cast<std::size_t>(i)]->_botCommon->BotFailed, i < 3);
    EXPECT_FALSE(level->is_invoking(&RoomsGameController::StartRound));

    Run(3.6f);  // all three guards still busy: the pass finds none
    EXPECT_EQ(level->failedBots.size(), 2u);
    // Two guards are freed for the two waiting bots, so the next pass can empty the list; the
    // third stays busy.
    guards[0]->ShootEnd();
    guards[1]->ShootEnd();
    Run(3.5f);
    EXPECT_TRUE(level->failedBots.empty());
    EXPECT_TRUE(bots[4]->_botCommon->BotFailed);
    EXPECT_TRUE(level->is_invoking(&RoomsGameController::StartRound));
    Run(9.8f);
    // GenerateRound is scheduled by StartRound, so its presence shows that the ten seconds are
    // over and the new round has begun.
    EXPECT_FALSE(level->is_invoking(&RoomsGameController::GenerateRound));
    Run(0.3f);
    EXPECT_TRUE(level->is_invoking(&RoomsGameController::GenerateRound));
    // The failed bots are out of the game.
    EXPECT_TRUE(level->Bots.empty());
}

TEST_F(RoomsTest, TheNearestFreeGuardShootsAndTheEarlierOneWinsATie) {
    Make({.rooms = 1, .bots = 1, .guards = 3});
    Run(0.2f);
    engine::object& bot = bots[0]->object();
    // With its agent off, the bot stays at the origin, where the distances to the guards are 5, 5
    // and 6.
    bots[0]->agent->set_enabled(false);
    bot.transform().set_position(vec3{0, 0, 0});
    guards[0]->transform().set_position(vec3{5, 0, 0});
    guards[1]->transform().set_position(vec3{-5, 0, 0});
    guards[2]->transform().set_position(vec3{0, 0, 6});
    EXPECT_EQ(level->GetNearestSecurityBot(bot), guards[0]);
    // ShootActive marks a guard as busy, which takes him out of the search.
    guards[0]->ShootActive = true;
    EXPECT_EQ(level->GetNearestSecurityBot(bot), guards[1]);
    guards[1]->ShootActive = true;
    EXPECT_EQ(level->GetNearestSecurityBot(bot), guards[2]);
    guards[2]->transform().set_position(vec3{0, 0, 10000});
    // The third guard is free but 10000 units away. The search has a limit, so callers must expect
    // null even when a guard is free.
    EXPECT_EQ(level->GetNearestSecurityBot(bot), nullptr);
}

TEST_F(RoomsTest, AContestantLeftOutsideFailsTwoSecondsAfterTheTimerAndTheCycleStops) {
    Make({.rooms = 3, .bots = 2, .guards = 2});
    RunToRoomsPhase();
    for (BotRoomLevel* bot : bots) MoveOut(bot->object());
    // Shortened so that the phase ends within a few frames instead of its full length.
    level->_levelTimer = 0.05f;
    ASSERT_TRUE(RunUntil([this] { return level->timerEnd; }, 1));
    EXPECT_FLOAT_EQ(level->_levelTimer, 0);
    EXPECT_TRUE(timerObj->active_self());
    // Two guards for two bots: both are handed over in the pass that follows the timer, so the
    // list is already empty while the bots are marked as failed.
    EXPECT_TRUE(level->failedBots.empty());
    for (BotRoomLevel* bot : bots) EXPECT_TRUE(bot->_botCommon->BotFailed);
    EXPECT_TRUE(level->is_invoking(&RoomsGameController::StartRound));
    Run(1.9f);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
    Run(0.2f);
    EXPECT_TRUE(ContestantPlayer().PlayerDie);
    // StartRound was pending a moment ago; the contestant's failure cancels it with the rest of
    // the schedule.
    EXPECT_FALSE(level->is_invoking());
}

TEST_F(RoomsTest, GuardModeWaitsUntilTheGuardHasShotEveryFailedBot) {
    // The single guard bot is there to show that he stays idle: in this mode the shooting is left
    // to the player.
    Make({.rooms = 3, .bots = 3, .guards = 1, .guardMode = true});
    RunToRoomsPhase();
    for (BotRoomLevel* bot : bots) MoveOut(bot->object());
    level->_levelTimer = 0.05f;
    ASSERT_TRUE(RunUntil([this] { return level->timerEnd; }, 1));
    EXPECT_FALSE(timerObj->active_self());
    // Unlike in contestant mode, the failed bots stay on the list, because its size is what the
    // guard's kills are compared with.
    ASSERT_EQ(level->failedBots.size(), 3u);
    for (RoomItem* room : rooms) {
        EXPECT_EQ(room->doorGO->get_component<engine::mesh_renderer>()->shared_materials()[0],
                  room->PurpleMaterialDoor);
        const bool round = std::any_of(level->RoomsForRound.begin(), level->RoomsForRound.end(),
                                       [room](const auto& h) { return h.get() == room; });
        if (!round) continue;
        EXPECT_FALSE(room->doorClosed);
        // Closing is refused after the timer has ended, so no room can become safe while the guard
        // is shooting.
        room->CloseDoor();
        EXPECT_FALSE(room->doorClosed);
    }
    for (BotRoomLevel* bot : bots) EXPECT_TRUE(bot->_botCommon->BotFailed);
    EXPECT_FALSE(guards[0]->ShootActive);

    // Nothing happens, however long, until the count matches.
    challenge_test::GuardShot(GuardPlayer(), bots[0]->object());
    challenge_test::GuardShot(GuardPlayer(), bots[1]->object());
    // Two kills against three failed bots leave the round open even after 30 s.
    Run(30);
    EXPECT_EQ(level->roomsAmountWin, 0);
    EXPECT_TRUE(level->timerActive);
    challenge_test::GuardShot(GuardPlayer(), bots[2]->object());
    Step();
    EXPECT_EQ(level->roomsAmountWin, 1);
    EXPECT_FALSE(level->timerActive);
    EXPECT_TRUE(rotationObj->active_self());
    // Both lists are emptied with the win, so the next round's comparison starts from zero.
    EXPECT_TRUE(GuardPlayer().KilledBots.empty());
    EXPECT_TRUE(level->failedBots.empty());
}

// With no bots, zero kills already match zero failed bots, so the wait seen in the previous test
// ends at once, although the contestant stands in no room.
TEST_F(RoomsTest, GuardModeWithNothingToShootWinsTheRoundAsTheTimerRunsOut) {
    Make({.rooms = 2, .bots = 0, .guardMode = true});
    RunToRoomsPhase();
    EXPECT_TRUE(level->RoomsForRound.empty());
    level->_levelTimer = 0.05f;
    Step();
    EXPECT_EQ(level->roomsAmountWin, 0);
    Step();
    EXPECT_EQ(level->roomsAmountWin, 1);
    EXPECT_FALSE(level->timerActive);
    EXPECT_TRUE(rotationObj->active_self());
    EXPECT_TRUE(level->is_invoking(&RoomsGameController::GenerateRound));
}

TEST_F(RoomsTest, TheThirdWonRoundWinsTheLevelForTheContestantPlayerInBothModes) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.rooms = 2, .bots = 0, .guardMode = guardMode});
        Run(1.2f);
        level->OnWinRound();
        level->OnWinRound();
        // Two wins only lead to further rounds; the third ends the level and clears the schedule.
        EXPECT_FALSE(level->GameWinned);
        EXPECT_EQ(level->is_invoking(&RoomsGameController::GenerateRound), true);
        level->OnWinRound();
        EXPECT_TRUE(level->GameWinned);
        EXPECT_TRUE(ContestantPlayer().PlayerWin);
        // The win is recorded on the contestant's Player in guard mode as well, so code that looks
        // for the level's outcome has to read it there.
        EXPECT_FALSE(GuardPlayer().PlayerWin);
        EXPECT_FALSE(level->is_invoking());
        level->OnWinRound();
        // A fourth call after the level is won is ignored, so the count stays at 3.
        EXPECT_EQ(level->roomsAmountWin, 3);
    }
}

}  // namespace
}  // namespace rooms_test
