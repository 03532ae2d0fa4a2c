// How the level ends: the first arrival in the end zone, the fall zone in each mode, and the
// guard's win once he has shot as many bots as the level began with.

#include <string>
#include <vector>

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"
#include "tests/challenge/glass_bridge/glass_bridge_fixture.h"

namespace glass_test {
namespace {

using engine::vec3;

// None means that no result was recorded and the end zone is still there.
enum class Outcome { None, Win, Fail };

struct EndZoneCase {
    const char* name;
    bool guardMode;
    std::string arrivals;  // in order: 'p' the contestant, 'b' a bot, 'o' something else
    Outcome outcome;
};

void PrintTo(const EndZoneCase& c, std::ostream* os) { *os << c.name; }

class EndZoneTest : public GlassBridgeTest, public ::testing::WithParamInterface<EndZoneCase> {
protected:
    // Has neither a player nor a bot component, so it stands for an arrival that must not count.
    // Being kinematic, it stays where it is put.
    engine::object& Crate() {
        engine::object& o = w->create_object("Crate");
        o.transform().set_position(vec3{0, 0, -6});
        o.add_component<engine::rigid_body>().is_kinematic = true;
        o.add_component<engine::box_collider>().size = vec3{0.5f};
        return o;
    }
    // The agent goes off first so that it cannot steer a bot away from its new place; the
    // contestant and the crate have none. The far platform's centre is 5 past its edge and 0.5
    // below its top, so the offset gives y = 0.5 and 1.5 past the edge, the middle of the end
    // zone's depth.
    void Arrive(engine::object& o) {
        if (auto* a = o.get_component<engine::nav_agent>()) a->set_enabled(false);
        o.transform().set_position(w->find("FarPlatform")->transform().position() + vec3{0, 1.0f, -3.5f});
        Step(2);
    }
};

TEST_P(EndZoneTest, TheFirstArrivalDecides) {
    const EndZoneCase& c = GetParam();
    Make({.pairs = 1, .guardMode = c.guardMode});
    engine::object& crate = Crate();
    Step();
    // Advances with each 'b', so "bb" sends two different bots.
    int bot = 0;
    for (char who : c.arrivals) Arrive(who == 'p' ? *contestant : who == 'b' ? bots[bot++]->object() : crate);

    const Player& first = ContestantPlayer();
    EXPECT_EQ(first.PlayerWin, c.outcome == Outcome::Win);
    EXPECT_EQ(first.PlayerDie, c.outcome == Outcome::Fail);
    EXPECT_EQ(level->roundWinned, c.outcome != Outcome::None);
    // The zone disappears with the first deciding arrival, which is why a bot following the player
    // in "pb" cannot turn the win into a failure.
    EXPECT_EQ(w->find("EndZone") == nullptr, c.outcome != Outcome::None);
}

// The same bot arrival is a failure in contestant mode and a win in guard mode, and both are
// recorded on the contestant's player.
INSTANTIATE_TEST_SUITE_P(Glass, EndZoneTest,
                         ::testing::Values(EndZoneCase{"PlayerFirstWins", false, "p", Outcome::Win},
                                           EndZoneCase{"BotFirstFails", false, "bp", Outcome::Fail},
                                           EndZoneCase{"OthersAreIgnored", false, "o", Outcome::None},
                                           EndZoneCase{"PlayerAfterOtherWins", false, "op", Outcome::Win},
                                           EndZoneCase{"PlayerThenBotStillWins", false, "pb", Outcome::Win},
                                           EndZoneCase{"GuardModeBotWins", true, "bb", Outcome::Win},
                                           EndZoneCase{"GuardModePlayerIgnored", true, "po", Outcome::None}),
                         [](const ::testing::TestParamInfo<EndZoneCase>& info) { return info.param.name; });

TEST_F(GlassBridgeTest, FallingFailsTheContestantAndPutsTheGuardBackAtTheStart) {
    Make({.pairs = 2});
    bots[0]->AgentInBot()->set_enabled(false);
    // The fall zone spans y -7 to -5, so this is its middle. A bot there must not fail the
    // contestant.
    bots[0]->transform().set_position(vec3{0, -6, 0});
    Step(2);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
    contestant->transform().set_position(vec3{0, -6, 0});
    Step(2);
    EXPECT_TRUE(ContestantPlayer().PlayerDie);

    Make({.pairs = 2, .guardMode = true});
    guard->transform().set_position(vec3{0, -6, 4});
    Run(0.2f);
    EXPECT_NEAR(guard->transform().position().y, -6, 0.3f);
    Run(0.2f);
    EXPECT_LT(engine::distance(guard->transform().position(), initPoint->transform().position()), 0.3f);
    EXPECT_FALSE(guard->get_component<Player>()->PlayerDie);
    EXPECT_FALSE(ContestantPlayer().PlayerDie);
}

TEST_F(GlassBridgeTest, TheGuardWinsOnceHeHasShotAsManyBotsAsTheLevelBeganWith) {
    for (bool guardMode : {true, false}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.pairs = 2, .bots = 3, .guardMode = guardMode});
        // Failing a bot first separates the two possible counts: the controller's list drops to 2
        // while the level began with 3. A win counted from the list would come after the second
        // shot and break the check before the third.
        if (guardMode) {
            // One bot fails on the fake pane and hangs there; it still counts once shot.
            level->BotChoosePlatform();
            PutOn(*Testers().at(0), Pane(0, true));
            ASSERT_EQ(level->bots.size(), 2u);
        }
        Player& shooter = *guard->get_component<Player>();
        // Walks the fixture's list, which still holds the failed bot, and checks before each shot
        // that 0, 1 and 2 hits are not enough.
        for (std::size_t i = 0; i < bots.size(); ++i) {
            EXPECT_FALSE(ContestantPlayer().PlayerWin);
            challenge_test::GuardShot(shooter, bots[i]->object());
        }
        // The win is recorded on the contestant's player, not on the guard who fired. In
        // contestant mode the same three shots win nothing.
        EXPECT_EQ(ContestantPlayer().PlayerWin, guardMode);
        EXPECT_FALSE(shooter.PlayerWin);
    }
}

}  // namespace
}  // namespace glass_test
