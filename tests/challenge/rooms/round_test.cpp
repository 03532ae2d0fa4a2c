// The round cycle: the dance phase, the rooms phase with its places, round rooms, player rooms
// and the bots' assignment, the roomless bots' search, and the timer.

#include <algorithm>
#include <numeric>

#include "challenge/rooms/BotRoomLevel.h"
#include "challenge/rooms/RoomItem.h"
#include "challenge/rooms/RoomsGameController.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "tests/challenge/rooms/rooms_fixture.h"

namespace rooms_test {
namespace {

using engine::vec3;

// The slack of 0.01 allows for rounding at the edge; height is ignored.
bool InDanceArea(vec3 p) { return std::abs(p.x) <= 6.01f && std::abs(p.z) <= 6.01f; }

// Compares on the ground plane only, since a destination's height may differ from the room's. The
// limit of 0.3 is far below the 4 units between rooms, so a bot can match one room at most.
bool HeadsFor(const BotRoomLevel& bot, const RoomItem& room) {
    const vec3 d = bot.agent->destination(), r = room.transform().position();
    return engine::distance(vec3{d.x, 0, d.z}, vec3{r.x, 0, r.z}) < 0.3f;
}

bool Listed(const std::vector<engine::handle<BotRoomLevel>>& list, const BotRoomLevel* bot) {
    return std::any_of(list.begin(), list.end(), [bot](const auto& h) { return h.get() == bot; });
}

// One bot count and the largest N it may draw; in the cases below that is the bot count, capped at
// 4.
struct SplitCase {
    int bots;
    int maxPlaces;
};

class RoomSplitTest : public RoomsTest, public ::testing::WithParamInterface<SplitCase> {};

// For every seed: N within its range, R = n / N round rooms open with N places each, P player
// rooms keeping one place, each placed bot sent to a round room with the places reserved for it,
// and the rest roomless.
TEST_P(RoomSplitTest, TheRoundRoomsOfferNPlacesAndTheRestOfTheBotsAreRoomless) {
    const SplitCase& c = GetParam();
    // Indexed by N itself, so index 0 stays unused and 4 is the highest. The two ASSERTs on places
    // keep the write below within these bounds.
    std::vector<bool> seen(5, false);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // One room more than bots: even at N = 1, when every bot's worth of places opens a room,
        // one room is left to be checked as closed.
        Make({.rooms = c.bots + 1, .bots = c.bots, .guards = 0, .seed = seed});
        Run(0.2f);
        // Called directly once the dance has begun, which saves waiting out the dance for each
        // seed.
        level->GenerateRound();
        const int n = c.bots;
        const int places = rooms[0]->AmountPlaceInRoom;
        ASSERT_GE(places, 1);
        ASSERT_LE(places, c.maxPlaces);
        seen[static_cast<std::size_t>(places)] = true;
        // Integer division drops the remainder. With 10 bots and N = 4, two rooms open with 8
        // places; one place is kept for the player, so 7 bots are sent and 3 are roomless.
        const int roundRooms = n / places;
        const int playerRooms = roundRooms <= 3 ? 1 : roundRooms <= 6 ? 2 : 3;
        EXPECT_EQ(static_cast<int>(level->RoomsForRound.size()), roundRooms);
        EXPECT_EQ(static_cast<int>(level->RoomsPlayer.size()), playerRooms);
        EXPECT_EQ(placesLabel->get(), std::to_string(places));
        // The shared button looks show the door of the last room set.
        EXPECT_EQ(openLook->active_self(), rooms.back()->doorClosed);
        EXPECT_TRUE(placesLabel->object().active_self());

        int reserved = 0;
        for (RoomItem* room : rooms) {
            EXPECT_EQ(room->AmountPlaceInRoom, places);
            const bool round = std::any_of(level->RoomsForRound.begin(), level->RoomsForRound.end(),
                                           [room](const auto& h) { return h.get() == room; });
            EXPECT_EQ(room->doorClosed, !round);
            EXPECT_EQ(room->lampGO->active_self(), round);
            EXPECT_EQ(room->doorGO->get_component<engine::mesh_renderer>()->shared_materials()[0],
                      round ? room->PurpleMaterialDoor : room->GreyMaterialDoor);
            EXPECT_LE(room->AmountPlaceReserved, round ? places : 0);
            reserved += room->AmountPlaceReserved;
        }
        int placed = 0;
        for (BotRoomLevel* bot : bots) {
            const bool roomless = Listed(level->BotsWithoutRoom, bot);
            const bool sent = std::any_of(level->RoomsForRound.begin(), level->RoomsForRound.end(),
                                          [bot](const auto& h) { return HeadsFor(*bot, *h); });
            // The two flags must differ: a bot that is both listed and sent, or neither, fails.
            EXPECT_NE(roomless, sent) << bot->object().name();
            placed += sent ? 1 : 0;
        }
        // The place kept in each player room counts as reserved though no bot is sent to it. With
        // 7 bots and N = 2, three rooms hold 6 reserved places: 5 for bots and 1 for the player.
        EXPECT_EQ(reserved, placed + playerRooms);
        // The tries of a bot may all miss a free place, but hardly ever.
        EXPECT_EQ(placed, roundRooms * places - playerRooms);
    }
    // Checked after all seeds, since a single seed draws just one N.
    for (int p = 1; p <= c.maxPlaces; ++p)
        EXPECT_TRUE(seen[static_cast<std::size_t>(p)]) << "N = " << p << " never drawn";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSplitTest,
                         ::testing::Values(SplitCase{1, 1}, SplitCase{2, 2}, SplitCase{3, 3}, SplitCase{7, 4},
                                           SplitCase{10, 4}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // gives names such as "7Bots".
                             return std::to_string(info.param.bots) + "Bots";
                         });

// With 4 bots, N = 1 asks for four rooms but gets the two that exist; N = 2 asks for exactly two,
// and a larger N for one.
TEST_F(RoomsTest, ARoundNeedingMoreRoomsThanTheSceneHoldsOpensThemAll) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Make({.rooms = 2, .bots = 4, .guards = 0, .seed = seed});
        Run(0.2f);
        level->GenerateRound();
        const int places = rooms[0]->AmountPlaceInRoom;
        EXPECT_EQ(static_cast<int>(level->RoomsForRound.size()), std::min(4 / places, 2));
        EXPECT_EQ(level->RoomsPlayer.size(), 1u);
    }
}

TEST_F(RoomsTest, TheDancePhasePlacesEveryoneAndTheRoomsPhaseFollowsTwelveToSixteenSecondsLater) {
    Make({.rooms = 4, .bots = 4});
    EXPECT_FALSE(placesLabel->object().active_self());
    Run(0.1f);
    // The start is read right after the first 0.1 s, when the dance begins, so the length measured
    // below leaves out that delay.
    const float danceBegan = w->time().time();
    EXPECT_TRUE(rotationObj->active_self());
    EXPECT_FALSE(timerObj->active_self());
    EXPECT_TRUE(InDanceArea(contestant->transform().position()));
    auto* body = contestant->get_component<engine::rigid_body>();
    // The body is held kinematic just after the player is placed, and is expected to be dynamic
    // again 0.6 s later.
    EXPECT_TRUE(body->is_kinematic);
    for (BotRoomLevel* bot : bots) {
        EXPECT_TRUE(InDanceArea(bot->transform().position()));
        EXPECT_TRUE(InDanceArea(bot->agent->destination()));
        EXPECT_TRUE(bot->agent->enabled());
    }
    for (RoomItem* room : rooms)
        EXPECT_EQ(room->doorGO->get_component<engine::mesh_renderer>()->shared_materials()[0],
                  room->PurpleMaterialDoor);
    Run(0.6f);
    EXPECT_FALSE(body->is_kinematic);

    // The bots pick a new spot every 3 s.
    const vec3 before = bots[0]->agent->destination();
    // A run as long as the whole period contains a new pick wherever in the period it starts.
    Run(3.0f);
    EXPECT_GT(engine::distance(before, bots[0]->agent->destination()), 1e-3f);

    RunToRoomsPhase();
    const float after = w->time().time() - danceBegan;
    // The 0.05 on either side of 12 and 16 s absorbs the frame step.
    EXPECT_GE(after, 11.95f);
    EXPECT_LE(after, 16.05f);
    EXPECT_FALSE(rotationObj->active_self());
    EXPECT_TRUE(timerObj->active_self());
    EXPECT_TRUE(placesLabel->object().active_self());
    EXPECT_EQ(minutesLabel->get(), "0");
    EXPECT_EQ(secondsLabel->get(), "20.0");

    // No dance-phase wander runs once the rooms phase has begun: placed bots keep their room.
    std::vector<vec3> destinations;
    // Taken as the rooms phase begins, so a wander call left over from the dance would show up as
    // a changed destination.
    for (BotRoomLevel* bot : bots) destinations.push_back(bot->agent->destination());
    Run(0.9f);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // Roomless bots are skipped because their search may rightly give them a new destination.
        if (!Listed(level->BotsWithoutRoom, bots[i])) {
            EXPECT_LT(engine::distance(destinations[i], bots[i]->agent->destination()), 1e-3f);
        }
    }

    Run(4.0f);
    // The runs of 0.9 and 4.0 s take 4.9 from 20, which leaves 15.1.
    EXPECT_EQ(secondsLabel->get(), "15.1");
}

TEST_F(RoomsTest, APauseStopsTheTimerAndThePhaseDelays) {
    Make({.rooms = 4, .bots = 4});
    RunToRoomsPhase();
    Run(2.0f);
    const float left = level->_levelTimer;
    w->time().set_time_scale(0);
    // Longer than the whole countdown, so a timer that ignored the time scale would have run out
    // by now.
    Run(30.0f);
    EXPECT_FLOAT_EQ(level->_levelTimer, left);
    EXPECT_FALSE(level->timerEnd);
    w->time().set_time_scale(1);
    Run(left + 0.1f);
    EXPECT_TRUE(level->timerEnd);
    // The run went 0.1 s past the end, so an exact 0 shows that the timer stops there and does not
    // go negative.
    EXPECT_FLOAT_EQ(level->_levelTimer, 0);
    EXPECT_EQ(secondsLabel->get(), "00.0");
}

TEST_F(RoomsTest, RoomlessBotsSearchAnOpenRoomWithAFreePlaceInContestantModeOnly) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.rooms = 4, .bots = 3, .guards = 0, .guardMode = guardMode});
        Run(0.2f);
        level->GenerateRound();
        // Three bots never all get a place, because the player's place comes out of the open
        // rooms: N = 1 gives 3 - 1 = 2 sent, N = 2 gives 1, and N = 3 gives 2.
        ASSERT_FALSE(level->BotsWithoutRoom.empty());
        // Free a place in one open round room, as when a bot of the assignment missed it.
        RoomItem& room = *level->RoomsForRound.front();
        room.AmountPlaceReserved = room.AmountPlaceInRoom - 1;
        // Drops calls already pending, so the is_invoking check below sees only what the direct
        // search schedules.
        level->cancel_invoke();
        level->FindRoomsForBotWithoutRoom();
        BotRoomLevel& first = *level->BotsWithoutRoom.front();
        EXPECT_EQ(HeadsFor(first, room), !guardMode);
        EXPECT_EQ(room.AmountPlaceReserved, room.AmountPlaceInRoom - (guardMode ? 1 : 0));
        // In contestant mode the search schedules itself again; in guard mode it neither sends a
        // bot nor repeats.
        EXPECT_EQ(level->is_invoking(&RoomsGameController::FindRoomsForBotWithoutRoom), !guardMode);
        if (guardMode) continue;
        // A later search neither reserves a second place for it nor sends another bot there.
        level->FindRoomsForBotWithoutRoom();
        EXPECT_EQ(room.AmountPlaceReserved, room.AmountPlaceInRoom);
        EXPECT_TRUE(HeadsFor(first, room));
        // Starts at 1 because the first bot is the one that holds the freed place.
        for (std::size_t i = 1; i < level->BotsWithoutRoom.size(); ++i)
            EXPECT_FALSE(HeadsFor(*level->BotsWithoutRoom[i], room));
    }
}

// The contestant starts at z = 20, outside the dance area, so being moved there would be plain to
// see. The doors are set before the dance begins: the closed one has to stay closed, while the
// forced-open flag is cleared without moving its door.
TEST_F(RoomsTest, GuardModeLeavesThePlayerWhereHeIsAndTheDoorsKeepTheirPose) {
    Make({.rooms = 3, .bots = 2, .guardMode = true});
    const vec3 at = contestant->transform().position();
    rooms[0]->CloseDoor();
    rooms[1]->forceOpenDoor = true;
    Run(0.2f);
    // The tolerance leaves room for the dynamic body to settle on the floor.
    EXPECT_LT(engine::distance(contestant->transform().position(), at), 0.5f);
    EXPECT_TRUE(rooms[0]->doorClosed);
    EXPECT_FALSE(rooms[1]->doorClosed);
    EXPECT_FALSE(rooms[1]->forceOpenDoor);
}

}  // namespace
}  // namespace rooms_test
