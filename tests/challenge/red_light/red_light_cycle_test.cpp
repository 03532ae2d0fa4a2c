// The red-light level's cycle: phase lengths, the doll's turn, the bat drops, and the rocket for
// a contestant who moves during red light.

#include <cmath>

#include "challenge/red_light/RedLightController.h"
#include "challenge/red_light/RocketScript.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

// Plays the level's light cycle frame by frame and checks phase lengths, the doll's yaw, the bat
// drops and the rocket for moving in red light. Make has to come first: it builds the world and
// sets the shared contestant and level pointers, and a test with several cases calls it again for
// each. Some tests let the phases run on the level's own timer, others switch them with
// ForceRedLight and ForceGreenLight and step a frame so that the level reacts.
class RedLightCycleTest : public ChallengeTest {
protected:
    void Make(bool guardMode, std::uint64_t seed = 1) {
        // The mode is a static of Player, so it outlives a world; it is set on each call, before
        // Build, so that no earlier test's mode leaks into this level.
        Player::PlayerIsSecurity = guardMode;
        Build(
            [&](engine::world& s) {
                AddFloor(s);
                contestant = &AddContestant(s, vec3{0, 0, 0});
                level = &AddLevel(s);
            },
            seed);
        Step();
    }
    float DollYaw() const { return level->BarbieObj->transform().euler_angles().y; }

    engine::object* contestant = nullptr;
    RedLightController* level = nullptr;
};

TEST_F(RedLightCycleTest, PhasesAlternateEveryTwoToFiveSecondsAndTheDollFacesThePhase) {
    Make(false, 7);
    ASSERT_EQ(level->StateGame, "GreenLight");
    EXPECT_TRUE(level->animator->trigger_set("GreenTrigger"));
    float phaseStart = 0, now = 0;
    std::string phase = level->StateGame;
    int phases = 0;
    float shortest = 10, longest = 0;
    for (int frame = 0; frame < 30 * 90; ++frame) {
        Step();
        now += kFrame;
        // Only a frame on which the phase has just changed gets past this line, so the checks
        // below run once per finished phase.
        if (level->StateGame == phase) continue;
        const float length = now - phaseStart;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        // A change is seen only at the end of a frame, so a measured length may be off by one
        // frame either way.
        EXPECT_GE(length, 2 - kFrame) << "phase " << phases;
        EXPECT_LE(length, 5 + kFrame) << "phase " << phases;
        // The doll finished the ended phase's turn: yaw 0 for green, 180 (-180) for red.
        const float facing = phase == "RedLight" ? 180.0f : 0.0f;
        // `phase` still holds the phase that just ended, as it is updated further down. The
        // wrapped angle difference makes a yaw of -180 count as 180.
        EXPECT_LT(std::abs(engine::delta_angle(DollYaw(), facing)), 1.0f) << "phase " << phases << " " << phase;
        const char* trigger = level->StateGame == "RedLight" ? "RedTrigger" : "GreenTrigger";
        EXPECT_TRUE(level->animator->trigger_set(trigger));
        // Cleared by hand, so that finding it set next time proves that the later phase set it
        // again.
        level->animator->reset_trigger(trigger);
        phase = level->StateGame;
        phaseStart = now;
        ++phases;
    }
    // With frames of a thirtieth of a second the loop covers 90 s; phases of 5 s, the longest
    // allowed, would still give about 18.
    EXPECT_GE(phases, 18);
    EXPECT_LT(shortest, 2.6f);  // the lengths are drawn over the whole range
    EXPECT_GT(longest, 4.4f);
}

TEST_F(RedLightCycleTest, TheDollTurnsSmoothlyHalfASecondIntoThePhase) {
    Make(false);
    const float before = DollYaw();
    Run(0.4f);
    EXPECT_NEAR(DollYaw(), before, 1e-3f);  // not yet: the call comes 0.5 s in
    EXPECT_FALSE(level->GreenLightAudio->is_playing());
    Run(0.3f);
    EXPECT_TRUE(level->GreenLightAudio->is_playing());
    const float midway = DollYaw();
    // About 0.7 s in, the turn has run for some 0.2 s. Being more than 5 degrees from both the
    // starting yaw and the final 0 shows a gradual turn, not a jump.
    EXPECT_GT(std::abs(engine::delta_angle(midway, before)), 5.0f);
    EXPECT_GT(std::abs(engine::delta_angle(midway, 0)), 5.0f);
}

TEST_F(RedLightCycleTest, EveryGreenLightClearsTheBatsAndDropsFourNearTheContestant) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make(guardMode, 3);
        for (int round = 0; round < 4; ++round) {
            // Read again in each round, because the contestant is moved before the next drop and
            // the offsets must be taken from where he stands then.
            const vec3 around = contestant->transform().position();
            const auto bats = w->find_all_with_tag("BatPrefabTag");
            ASSERT_EQ(bats.size(), 4u);
            for (engine::object* bat : bats) {
                const vec3 offset = bat->transform().position() - around;
                // The offsets are whole units: x from -14 to -5 and z from -20 to 19, both ends
                // included. The small tolerance only absorbs float rounding.
                EXPECT_NEAR(offset.x, std::round(offset.x), 1e-3f);
                EXPECT_GE(offset.x, -14 - 1e-3f);
                EXPECT_LE(offset.x, -5 + 1e-3f);
                EXPECT_NEAR(offset.y, 4, 0.1f);  // dropped from 4 up, just starting to fall
                EXPECT_NEAR(offset.z, std::round(offset.z), 1e-3f);
                EXPECT_GE(offset.z, -20 - 1e-3f);
                EXPECT_LE(offset.z, 19 + 1e-3f);
            }
            ForceRedLight(*level);
            Run(1);
            EXPECT_EQ(CountTagged(*w, "BatPrefabTag"), 4);  // they stay through red light
            // A shift of 3 and 2 is about 3.6 units, below the seven that would bring a rocket in
            // red light. Had the old bats stayed, the next round would count eight.
            contestant->transform().set_position(around + vec3{3, 0, 2});
            Step();
            ForceGreenLight(*level);
            Step();
        }
    }
}

TEST_F(RedLightCycleTest, MovingMoreThanSevenUnitsInRedLightBringsOneRocket) {
    struct Case {
        const char* name;
        // Each entry is an offset from the starting point, not from the entry before it.
        std::vector<vec3> moves;  // successive positions during one red phase
        bool guardMode;
        std::size_t rockets;
    };
    // The limit is strict: exactly 7 units is still allowed and 7.01 is not. Height counts too, as
    // the 7.5 unit jump shows, and further moves in the same phase add no second rocket.
    const Case cases[] = {
        {"6.9 units", {{6.9f, 0, 0}}, false, 0},
        {"exactly 7 units", {{0, 0, 7}}, false, 0},
        {"7.01 units", {{7.01f, 0, 0}}, false, 1},
        {"7.01 then 30", {{7.01f, 0, 0}, {30, 0, 0}, {-20, 0, 10}}, false, 1},
        {"a high jump", {{0, 7.5f, 0}}, false, 1},
        {"guard mode, 30 units", {{30, 0, 0}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.guardMode);
        // Held exactly where the test puts it.
        contestant->get_component<engine::rigid_body>()->is_kinematic = true;
        contestant->transform().set_position(vec3{0});
        Step();
        ForceRedLight(*level);
        // Taken from the level after red light began, so the moves are measured from the point the
        // level itself compares with.
        const vec3 start = level->playerPosition;
        for (vec3 move : c.moves) {
            contestant->transform().set_position(start + move);
            Step();
        }
        const auto rockets = Rockets(*w);
        ASSERT_EQ(rockets.size(), c.rockets);
        for (RocketScript* r : rockets) EXPECT_EQ(r->Player.get(), contestant);
    }
}

TEST_F(RedLightCycleTest, EachRedPhaseAllowsItsOwnRocket) {
    Make(false);
    for (int round = 1; round <= 3; ++round) {
        ForceRedLight(*level);
        contestant->transform().set_position(level->playerPosition + vec3{8, 0, 0});
        Step();
        // Earlier rockets are still flying after these few frames, so the total grows by one per
        // round.
        EXPECT_EQ(Rockets(*w).size(), static_cast<std::size_t>(round));
        ForceGreenLight(*level);
        // He goes back only after green light has begun; the same 8 unit jump in red light would
        // count as moving.
        contestant->transform().set_position(vec3{0});
        Step();
    }
}

TEST_F(RedLightCycleTest, NoLaunchPointsMeansNoRocketAndNoCrash) {
    Make(false);
    level->PointsSpanRocket.clear();
    engine::log_capture log;
    level->SpawnRocket(contestant);
    EXPECT_TRUE(Rockets(*w).empty());
    EXPECT_TRUE(log.contains("no rocket launch points"));
    // The list is no longer empty but its handle is, so checking the list's size alone would not
    // be enough.
    level->PointsSpanRocket = {engine::handle<engine::object>()};  // a point that is gone
    level->SpawnRocket(contestant);
    EXPECT_TRUE(Rockets(*w).empty());
}

}  // namespace
}  // namespace challenge_test
