// Somebody landing on a pane: a body's solid contact or a character's mover coming to stand on
// it. The real pane of the active pair leads the bots on, other real panes do nothing, a fake
// pane breaks in contestant mode only, and a falling bot is no landing.

#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "platform/kit/mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"
#include "tests/challenge/glass_bridge/glass_bridge_fixture.h"

namespace glass_test {
namespace {

using engine::vec3;

// Three ways to touch a pane: the contestant's dynamic body, the guard's mover sensing ground, and
// a bot turned into a falling body.
enum class Who { FallingBody, Walker, FallingBot };
// Active means row 0, the pair in play right after Make; Later means row 1, which nobody has
// reached yet.
enum class Target { ActiveReal, LaterReal, ActiveFake, LaterFake };

// The last two fields are the expected results. Both false means the landing must change nothing.
struct LandingCase {
    const char* name;
    bool guardMode;
    Who who;
    Target target;
    bool leadsOn;
    bool breaks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it has to stay in the struct's namespace.
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class LandingTest : public GlassBridgeTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, LandingOnAPane) {
    const LandingCase& c = GetParam();
    // With three pairs, leading on from row 0 still leaves a pair to test, so a next choice must
    // be pending.
    Make({.pairs = 3, .guardMode = c.guardMode});
    const int pair = c.target == Target::ActiveReal || c.target == Target::ActiveFake ? 0 : 1;
    const bool fake = c.target == Target::ActiveFake || c.target == Target::LaterFake;
    GlassesLevelPlatform& pane = Pane(pair, fake);
    const vec3 top = pane.transform().position();

    engine::object* lander = nullptr;
    switch (c.who) {
        case Who::FallingBody: lander = contestant; break;
        case Who::Walker: lander = guard; break;
        case Who::FallingBot: {
            BotGlassesLevel* bot = bots[0];
            // Both changes are needed: the agent would otherwise keep steering the bot, and a
            // kinematic body does not fall.
            bot->AgentInBot()->set_enabled(false);
            bot->object().get_component<engine::rigid_body>()->is_kinematic = false;
            lander = &bot->object();
            break;
        }
    }
    // Bodies start 0.6 above the pane so that they drop into a solid contact. The walker's
    // velocity is held at zero, so it would never come down and has to start on the surface.
    lander->transform().set_position(top + vec3{0, c.who == Who::Walker ? 0.0f : 0.6f, 0});
    Run(1);
    // Proves that the guard really sensed this pane, so a case expecting no reaction cannot pass
    // because the walker missed it. A broken pane is left out.
    if (c.who == Who::Walker && !c.breaks) {
        EXPECT_EQ(guard->get_component<engine::mover>()->ground_collider(), pane.MeshCollider());
    }

    EXPECT_EQ(level->ActivePlatformPairIndex, c.leadsOn ? 1 : 0);
    EXPECT_EQ(level->LastGlassesRightPlatform.get(), c.leadsOn ? &pane : nullptr);
    if (c.leadsOn) {
        for (BotGlassesLevel* b : bots) EXPECT_LT(DestinationOff(*b, pane.Center()), 0.3f);
        EXPECT_TRUE(level->is_invoking(&GlassesLevelController::BotChoosePlatform));
    }
    EXPECT_EQ(pane.IsBroken(), c.breaks);
    // A broken pane must let the body through. The walker is exempt because its zero velocity
    // keeps it at its height.
    if (c.breaks && c.who != Who::Walker) {
        EXPECT_LT(lander->transform().position().y, -0.5f);
    }
}

// Names become part of the test names, so they must be unique and alphanumeric. The mode matters
// for fakes: a walker breaks one in contestant mode, but in guard mode it neither breaks nor leads
// on.
INSTANTIATE_TEST_SUITE_P(
    Glass, LandingTest,
    ::testing::Values(LandingCase{"BodyOnActiveReal", false, Who::FallingBody, Target::ActiveReal, true, false},
                      LandingCase{"BodyOnLaterReal", false, Who::FallingBody, Target::LaterReal, false, false},
                      LandingCase{"BodyOnActiveFake", false, Who::FallingBody, Target::ActiveFake, false, true},
                      LandingCase{"BodyOnLaterFake", false, Who::FallingBody, Target::LaterFake, false, true},
                      LandingCase{"WalkerOnActiveReal", false, Who::Walker, Target::ActiveReal, true, false},
                      LandingCase{"WalkerOnLaterFake", false, Who::Walker, Target::LaterFake, false, true},
                      LandingCase{"GuardOnActiveReal", true, Who::Walker, Target::ActiveReal, true, false},
                      LandingCase{"GuardOnLaterReal", true, Who::Walker, Target::LaterReal, false, false},
                      LandingCase{"GuardOnActiveFake", true, Who::Walker, Target::ActiveFake, false, false},
                      LandingCase{"BotFallsOnActiveReal", false, Who::FallingBot, Target::ActiveReal, false, false},
                      LandingCase{"BotFallsOnLaterFake", false, Who::FallingBot, Target::LaterFake, false, false}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

// The rows must be taken in order, since a landing on a later real pane is ignored while row 0 is
// active. After row 1 the index equals the number of pairs, 2, so no choice may remain scheduled.
TEST_F(GlassBridgeTest, TheLastRealPaneReachedByThePlayerSendsTheBotsToTheFinish) {
    Make({.pairs = 2});
    guard->transform().set_position(Pane(0, false).transform().position());
    Run(0.3f);
    guard->transform().set_position(Pane(1, false).transform().position());
    Run(0.3f);
    EXPECT_EQ(level->ActivePlatformPairIndex, 2);
    EXPECT_FALSE(level->is_invoking());
    for (BotGlassesLevel* b : bots) EXPECT_LT(DestinationOff(*b, finishPoint->transform().position()), 0.3f);
}

}  // namespace
}  // namespace glass_test
