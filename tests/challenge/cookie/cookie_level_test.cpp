// The cookie level as a whole: the cookies shown one after the other, the win at the third, the
// death at a losing tap, and how the taps on one cookie add up.

#include <string>
#include <vector>

#include "challenge/cookie/CookieGameController.h"
#include "challenge/cookie/GameCookie.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "player/Player.h"
#include "tests/challenge/cookie/cookie_fixture.h"

namespace cookie_test {
namespace {

// Each cookie needs two wins and has its losing piece in a different place; in the first it is at
// index 1, which the death run taps.
const std::vector<CookieLayout> kThreeCookies = {{"wlw"}, {"nwl"}, {"lww"}};

bool Shown(const CookieGameController& level, int cookie) {
    return level.object().child(static_cast<std::size_t>(cookie))->active_self();
}

class CookieRunTest : public CookieTest, public ::testing::WithParamInterface<bool> {};

// Runs the same three cookies with and without a losing tap at the start. The loss does not stop
// the cookies from being completed, but the contestant then ends dead and not as a winner.
TEST_P(CookieRunTest, CookiesFollowEachOtherAndTheFirstOutcomeStands) {
    const bool loseFirst = GetParam();
    // Capturing starts before Make, because the first cookie already logs its line there.
    engine::log_capture log;
    Make(kThreeCookies);
    EXPECT_EQ(log.count("GAME COOKIE"), 1);
    if (loseFirst) Tap(*Piece(0, 1));

    engine::input_state& in = engine::input_state::of(*w);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("cookie " + std::to_string(c));
        EXPECT_EQ(level->ActiveCookieNumber, c);
        for (int other = 0; other < 3; ++other) EXPECT_EQ(Shown(*level, other), other == c);
        // Each cookie frees the cursor when it is first shown.
        EXPECT_EQ(in.lock_state, engine::cursor_lock::none);
        // Locked again by hand, so that the check in the next pass can succeed only if the next
        // cookie frees the cursor itself.
        in.lock_state = engine::cursor_lock::locked;
        TapWins(c);
        // One line per cookie shown: the count is 2 after the first cookie and 3 after the second,
        // and stays 3 after the third because no other follows.
        EXPECT_EQ(log.count("GAME COOKIE"), c < 2 ? c + 2 : 3);
    }

    EXPECT_EQ(level->completedCookieAmount, 3);
    EXPECT_FALSE(level->object().active_self());
    EXPECT_EQ(Contestant().PlayerWin, !loseFirst);
    EXPECT_EQ(Contestant().PlayerDie, loseFirst);
    EXPECT_FALSE(Guard().PlayerWin || Guard().PlayerDie);
}

INSTANTIATE_TEST_SUITE_P(Cookie, CookieRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DeathFirst" : "AllWon";
                         });

// One row of the table: a first cookie, the taps on it and the expected counts. `completed` is
// checked against both the completed amount and the active cookie's number, which agree while the
// level is still running.
struct TapCase {
    const char* name;
    CookieLayout cookie;
    std::vector<int> taps;  // piece indices, in order
    int completed;
    int wins, losses;
    bool dies;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class CookieTapTest : public CookieTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CookieTapTest, TapsAddUpOnTheShownCookie) {
    const TapCase& c = GetParam();
    // Two more cookies follow, so completing the first cannot end the level and the contestant
    // must not have won yet.
    Make({c.cookie, {"w"}, {"w"}});
    // In the table, a tap that completes the cookie is the last one, since the cookie is hidden
    // after it.
    for (int piece : c.taps) Tap(*Piece(0, piece));

    const GameCookie& cookie = Cookie(0);
    EXPECT_EQ(cookie.CountValueWin, c.wins);
    EXPECT_EQ(cookie.CountValueLose, c.losses);
    EXPECT_EQ(level->completedCookieAmount, c.completed);
    EXPECT_EQ(level->ActiveCookieNumber, c.completed);
    EXPECT_EQ(Contestant().PlayerDie, c.dies);
    EXPECT_FALSE(Contestant().PlayerWin);
}

// A cookie completes when a counted tap finds its wins have reached the WinList's length. "wwl"
// with taps 0 and 2 has one win of two, so it stays open, yet the loss kills. With an empty list
// zero wins are enough, so even a losing tap completes the cookie. With a length of 3, the single
// winning piece must be tapped three times.
INSTANTIATE_TEST_SUITE_P(
    Cookie, CookieTapTest,
    ::testing::Values(TapCase{"EveryWinningPieceCompletes", {"wnww"}, {0, 2, 3}, 1, 3, 0, false},
                      TapCase{"LosingTapBeforeTheLastWinKills", {"wwl"}, {0, 2}, 0, 1, 1, true},
                      TapCase{"SamePieceTwiceCountsTwice", {"wwl"}, {0, 0}, 1, 2, 0, false},
                      TapCase{"NeutralPiecesCostNothing", {"wn"}, {1, 1, 1}, 0, 0, 0, false},
                      TapCase{"EmptyWinListCompletesOnAWin", {"wl", 0}, {0}, 1, 1, 0, false},
                      TapCase{"EmptyWinListCompletesOnALossAndKills", {"wl", 0}, {1}, 1, 0, 1, true},
                      TapCase{"WinListLongerThanItsPiecesNeedsRepeats", {"wl", 3}, {0, 0, 0}, 1, 3, 0, false}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cookie_test
