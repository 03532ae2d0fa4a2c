// The arena's round cycle: phase timings, the meme draw, spawns, team choice and the payout.

#include <set>

#include "arena/BotItalianAnimal.h"
#include "arena/ItalianMemGameController.h"
#include "arena/MemeDraw.h"
#include "arena/WithHealth.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"
#include "ads/AdTimerCanvasForSearch.h"
#include "ads/AnimationFullScreenAdScreen.h"
#include "ads/yandex.h"
#include "platform/analytics/analytics.h"
#include "tests/arena/arena_fixture.h"
#include "tests/support/process_state.h"

namespace arena_test {
using engine::vec3;

// Step_() offers the step publicly, because the free function Elapsed is not a member of the
// fixture.
class RoundTest : public ArenaTest {
public:
    void Step_() { Step(); }
};

namespace {
// Steps until the phase differs from the one at the call and returns the time counted in whole
// frames, which is why callers allow a few frames of tolerance. The phase name is copied, since
// the field changes under the loop. A phase that never ends stops the count at about 120 s, which
// fails the caller's check instead of hanging.
float Elapsed(RoundTest& t, ItalianMemGameController& a) {
    const std::string phase = a.roundState;
    float s = 0;
    while (a.roundState == phase && s < 120) {
        t.Step_();
        s += kFrame;
    }
    return s;
}
}  // namespace

TEST_F(RoundTest, PhasesFollowTheirTimings) {
    Make({.memes = 8, .redClip = 1.0f, .blueClip = 1.5f});
    ASSERT_EQ(arena->roundState, "free_time");
    // The first free time lasts 5 s; the one after a fight, checked at the end, lasts 10 s.
    EXPECT_NEAR(Elapsed(*this, *arena), 5.0f, 2 * kFrame);
    ASSERT_EQ(arena->roundState, "present_memes");
    Step_();  // the draw
    ASSERT_TRUE(arena->RedTeamMemItem.MemeAudio && arena->BlueTeamMemItem.MemeAudio);
    // 2 s, then the red voice, then the blue one.
    const float red = arena->RedTeamMemItem.MemeAudio->clip_length();
    const float blue = arena->BlueTeamMemItem.MemeAudio->clip_length();
    // The step made for the draw already belonged to this phase, so one frame is added back. Clips
    // of 1.0 s and 1.5 s, for example, give 2 + 1.0 + 1.5 = 4.5 s.
    EXPECT_NEAR(Elapsed(*this, *arena) + kFrame, 2.0f + red + blue, 3 * kFrame);
    ASSERT_EQ(arena->roundState, "choose");
    EXPECT_NEAR(Elapsed(*this, *arena), 10.0f, 2 * kFrame);
    ASSERT_EQ(arena->roundState, "fight");
    // Nobody on the player's side and the player in no team: both teams fight it out or draw.
    const float fight = Elapsed(*this, *arena);
    // Just an upper bound, because an elimination may end the fight before its 40 s are over.
    EXPECT_LE(fight, 40.0f + 2 * kFrame);
    ASSERT_EQ(arena->roundState, "free_time");
    EXPECT_NEAR(Elapsed(*this, *arena), 10.0f, 2 * kFrame);
}

TEST_F(RoundTest, ATimedOutFightIsADrawAndPaysNothing) {
    Make();
    ASSERT_TRUE(RunToPhase("choose"));
    // The user needs a team here, as without one there would be no payout anyway and the zero
    // coins would prove nothing.
    arena->TeamNamePlayer = "red";
    ASSERT_TRUE(RunToPhase("fight"));
    // Nobody can hurt anyone: the fight runs its 40 s out.
    for (auto* list : {&arena->RedTeamBots, &arena->BlueTeamBots})
        for (auto& h : *list) h->DamageMultiplier = 0;
    // One second more than the fight's 40 s, so the phase has to end by its own timer.
    ASSERT_TRUE(RunToPhase("free_time", 41));
    EXPECT_TRUE(test_support::FindAny(*w, "DrawWinsText")->active_self());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(engine::preferences::of(*w).get_int(WithHealth::AmountWinsPlayerKey), 0);
    EXPECT_EQ(arena->TeamNamePlayer, "");
}

TEST_F(RoundTest, FightStartSpawnsTeamsWithTheirBigBots) {
    struct Case {
        std::string team;
        int redMax, blueMax;  // fighters per list at most: tries + big bot (+ the player)
    };
    for (const Case& c : {Case{"", 5, 5}, Case{"red", 5, 5}, Case{"blue", 5, 5}}) {
        // The number of bots depends on the seed, so each team choice is tried with three seeds,
        // each in a newly made arena.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(c.team + " seed " + std::to_string(seed));
            Make({.seed = seed});
            ASSERT_TRUE(RunToPhase("choose"));
            arena->TeamNamePlayer = c.team;
            ASSERT_TRUE(RunToPhase("fight"));
            const auto& red = arena->RedTeamBots;
            const auto& blue = arena->BlueTeamBots;
            // The big bot is there in any case, and the user's own team also holds the user.
            ASSERT_GE(red.size(), c.team == "red" ? 2u : 1u);
            ASSERT_GE(blue.size(), c.team == "blue" ? 2u : 1u);
            EXPECT_LE(red.size(), static_cast<std::size_t>(c.redMax));
            EXPECT_LE(blue.size(), static_cast<std::size_t>(c.blueMax));
            // The player is in its team's list only; the big bot comes last.
            auto holdsPlayer = [&](const auto& list) {
                return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.get() == playerHealth; });
            };
            EXPECT_EQ(holdsPlayer(red), c.team == "red");
            EXPECT_EQ(holdsPlayer(blue), c.team == "blue");
            for (const auto* list : {&red, &blue}) {
                const WithHealth& big = *list->back();
                EXPECT_EQ(big.DamageAmount, 3);
                EXPECT_EQ(big.MaxHealth, 30);
                EXPECT_FLOAT_EQ(big.transform().local_scale().x, 2.0f);
                const std::string colour = list == &red ? "red" : "blue";
                // Bot team names are relative to the user. If the user is red, red bots are
                // "player" and blue bots "enemy"; if the user has no team, bots carry their own
                // colour. The user's entry is skipped.
                for (const auto& h : *list) {
                    if (h->isPlayer) continue;
                    const std::string expected = c.team.empty() ? colour : (colour == c.team ? "player" : "enemy");
                    EXPECT_EQ(h->TeamName, expected);
                }
            }
            // The user with a team is put into its zone at the next physics step.
            Step(2);
            const float x = player->transform().position().x;
            const float expected = c.team == "red" ? -10.0f : c.team == "blue" ? 10.0f : 0.0f;
            // A user with a team may land up to 2 units from the zone's centre, for red between
            // -12 and -8. A user without one stays where it was, near 0.
            EXPECT_NEAR(x, expected, c.team.empty() ? 0.1f : 2.01f);
        }
    }
}

TEST_F(RoundTest, TheUserJoinsTheLastZoneEnteredOnlyDuringPresentationAndChoice) {
    Make();
    // The first free time lasts 5 s, so this wait and the 0.3 s in the zone both fall inside it.
    Run(1.5f);
    // Free time: a zone changes nothing and makes no sound.
    PutPlayer({-10, 0, 0});
    Run(0.3f);
    EXPECT_EQ(arena->TeamNamePlayer, "");
    EXPECT_FALSE(w->find("ButtonSound")->get_component<engine::audio_source>()->is_playing());
    // Leaves the zone before the presentation starts, so that the step into red below is a new
    // entry.
    PutPlayer({0, 0, 25});
    ASSERT_TRUE(RunToPhase("present_memes"));
    Step();
    PutPlayer({-10, 0, 0});
    Run(0.3f);
    EXPECT_EQ(arena->TeamNamePlayer, "red");
    // Moves straight from one zone to the other: the later entry replaces the earlier choice.
    PutPlayer({10, 0, 0});
    Run(0.3f);
    EXPECT_EQ(arena->TeamNamePlayer, "blue");
    // The offer shows the blue team's meme.
    EXPECT_TRUE(offerPanel->active_self());
    EXPECT_EQ(playerScript->AnimalToTransformName, arena->BlueTeamMemItem.MemeName);
    // Standing outside the zones does not undo the choice; the user still fights for blue.
    PutPlayer({0, 0, 25});
    ASSERT_TRUE(RunToPhase("fight"));
    EXPECT_FALSE(offerPanel->active_self());
    EXPECT_EQ(arena->BlueTeamBots.front().get(), playerHealth);
}

TEST_F(RoundTest, AWinPaysTheUserOnlyForItsTeamAndWithoutADeath) {
    struct Case {
        std::string userTeam, winner;
        bool died;
        int coins, wins;
    };
    // The 500 coins and the counted win need all three conditions: the user has a team, that team
    // won, and the user did not die. Each later case breaks one of them.
    for (const Case& c : {Case{"red", "red", false, 500, 1}, Case{"red", "blue", false, 0, 0},
                          Case{"red", "red", true, 0, 0}, Case{"", "red", false, 0, 0}}) {
        SCOPED_TRACE(c.userTeam + " " + c.winner + (c.died ? " died" : ""));
        Make();
        HoldFight();
        arena->TeamNamePlayer = c.userTeam;
        arena->PlayerWasDie = c.died;
        // Called directly, so the winner is given and does not depend on how a fight goes.
        arena->OnWinCommon(c.winner);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(engine::preferences::of(*w).get_int(WithHealth::AmountWinsPlayerKey), c.wins);
        EXPECT_EQ(arena->roundState, "free_time");
        EXPECT_EQ(arena->TeamNamePlayer, "");
    }
}

TEST_F(RoundTest, EliminationDecidesOnlyWhenOneListIsEmpty) {
    Make();
    HoldFight();
    WithHealth& r = AddFighter(*w, "RedBot", {0, 0, 0}, "red");
    WithHealth& b = AddFighter(*w, "BlueBot", {3, 0, 0}, "blue");
    arena->RedTeamBots = {&r};
    arena->BlueTeamBots = {&b};
    arena->CheckGameEnd();
    EXPECT_EQ(arena->roundState, "fight");
    // The fighter was never hurt, just taken off its list: the decision rests on the lists, not on
    // health.
    arena->RemoveFromTeamAfterDie(b);
    arena->CheckGameEnd();
    EXPECT_EQ(arena->roundState, "free_time");
    EXPECT_TRUE(w->find("RedWinsText")->active_self());
    // Looked up with FindAny because the text is expected to be inactive.
    EXPECT_FALSE(test_support::FindAny(*w, "BlueWinsText")->active_self());
}

TEST_F(RoundTest, TheNextFreeTimeClearsTheTeamsButNotThePlayer) {
    Make();
    ASSERT_TRUE(RunToPhase("choose"));
    arena->TeamNamePlayer = "red";
    ASSERT_TRUE(RunToPhase("fight"));
    arena->OnFightTimeEnd();
    Step(2);
    EXPECT_TRUE(arena->RedTeamBots.empty());
    EXPECT_TRUE(arena->BlueTeamBots.empty());
    EXPECT_NE(w->find("Player"), nullptr);
    // Ten new roaming bots, none in attack mode.
    int roaming = 0;
    // Bots in attack mode add 0, so fighters left over from the round could not make up the ten.
    for (BotItalianAnimal* b : w->find_components<BotItalianAnimal>()) roaming += b->IsAttackMode ? 0 : 1;
    EXPECT_EQ(roaming, 10);
}

TEST_F(RoundTest, ThreeSecondsAfterAFightTheAdCountdownComesWhenTheHubsGapHasPassed) {
    for (bool gapPassed : {true, false}) {
        engine::object* screen = nullptr;
        Make({}, [&](engine::world& s) {
            s.create_object("Yandex").add_component<yandex>();
            engine::object& o = s.create_object("AdTimer");
            o.add_component<AdTimerCanvasForSearch>();
            o.add_component<AnimationFullScreenAdScreen>();
            // The screen starts switched off, so finding it active later proves that the countdown
            // opened it.
            o.set_active(false);
            screen = &o;
        });
        Step();
        EXPECT_TRUE(engine::analytics::analytics::of(*w).is_initialised());
        // Places the last ad 46 s or 10 s in the past, one on either side of the required gap.
        yandex::ShortAdTime = w->time().time() - (gapPassed ? 46.0f : 10.0f);
        engine::log_capture log;
        arena->OnFightTimeEnd();
        EXPECT_TRUE(log.contains(gapPassed ? "yandexScript.CheckCanShowAdFromTimer True"
                                           : "yandexScript.CheckCanShowAdFromTimer False"));
        // 2.9 s and then 0.2 s more bracket the 3 s delay: nothing may show before it, and the
        // result must be there at 3.1 s.
        Run(2.9f);
        EXPECT_FALSE(screen->active_self());
        Run(0.2f);
        EXPECT_EQ(screen->active_self(), gapPassed);
        EXPECT_EQ(w->time().time_scale(), gapPassed ? 0 : 1) << "the countdown stops the game";
        // This static value outlives the world, so it is reset before the next pass or test.
        yandex::ShortAdTime = 0;
    }
}

TEST(MemeDraw, NoRepeatWithinFourCyclesAndTheRecordStartsAfresh) {
    engine::random r(5);
    std::vector<int> drawn;
    std::set<int> seen;
    // Four cycles of two take 8 different numbers out of 10; the set refuses an insert as soon as
    // one repeats.
    for (int cycle = 0; cycle < 4; ++cycle) {
        const auto d = DrawMemes(10, drawn, r);
        ASSERT_TRUE(d);
        EXPECT_NE(d->blue, d->red);
        EXPECT_TRUE(seen.insert(d->blue).second);
        EXPECT_TRUE(seen.insert(d->red).second);
    }
    // The fifth draw starts a new record, which then holds its own pair: 2 entries, not 10.
    ASSERT_TRUE(DrawMemes(10, drawn, r));
    EXPECT_EQ(drawn.size(), 2u);
}

TEST(MemeDraw, SmallPoolsNeverHang) {
    struct Case {
        int pool;
        bool drawn;
        bool same;
    };
    // An empty pool gives no draw, and a pool of one has to give both teams the same meme. From
    // two upwards the teams must differ.
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{3, true, false},
                          Case{7, true, false}}) {
        SCOPED_TRACE(c.pool);
        engine::random r(3);
        std::vector<int> record;
        // Twenty cycles ask for 40 numbers, far more than any of these pools holds, so the used-up
        // record is met again and again.
        for (int cycle = 0; cycle < 20; ++cycle) {
            const auto d = DrawMemes(c.pool, record, r);
            ASSERT_EQ(d.has_value(), c.drawn);
            if (!d) continue;
            EXPECT_EQ(d->blue == d->red, c.same);
            EXPECT_LT(std::max(d->blue, d->red), c.pool);
        }
    }
}

TEST_F(RoundTest, AnEmptyPoolSkipsTheDrawAndTheCycleGoesOn) {
    Make({.memes = 0});
    // The limit of 10 s covers the 5 s of free time and a presentation without voices.
    ASSERT_TRUE(RunToPhase("choose", 10));
    EXPECT_EQ(arena->RedTeamMemItem.MemeName, "");
}

}  // namespace arena_test
