// The station triggers: the player opens the station of the trigger's number (forcing the cursor
// for the click stations), the finish places him behind it, each trigger fires once, and other
// colliders are ignored.

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/cycle_tests/stations/CyclesTestLevelTrigger.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "shell/DemoMenu.h"
#include "tests/challenge/cycle_tests/cycle_fixture.h"

namespace cycle_test {
namespace {

using engine::vec3;

// Most of these tests call on_trigger_enter directly with a chosen collider, so their result does
// not hang on physics timing. The last one moves the contestant and lets the simulation find the
// contact.
class TriggerTest : public CircuitTest {
protected:
    // The flag is static and survives the world, so it is cleared both before and after a test;
    // otherwise a forced cursor would leak into the next one.
    void SetUp() override { DemoMenu::ForceNotHideCursor = false; }
    void TearDown() override { DemoMenu::ForceNotHideCursor = false; }

    // The player is represented by the collider of his "PlayerTrigger" child, not by one on the
    // contestant object itself. Needs a level built by Make.
    engine::collider& PlayerCollider() const {
        return *contestant->find_child("PlayerTrigger")->get_component<engine::collider>();
    }
    // Returning the whole array lets a comparison catch a station opened by mistake as well as one
    // left closed.
    std::array<bool, 5> OpenStations() const {
        std::array<bool, 5> open{};
        for (std::size_t i = 0; i < stations.size(); ++i) open[i] = stations[i]->active_self();
        return open;
    }
    bool EnterSoundPlaying() const { return level->triggerEnterSound->is_playing(); }
};

TEST_F(TriggerTest, PlayerOpensTheStationOfTheNumberAndTheTriggerClosesItself) {
    struct Case {
        std::size_t trigger;
        int station;  // -1: none
        bool cursor;
    };
    // Index i stands for number i + 1 and station i. Numbers 1, 3 and 4 force the cursor, while 2
    // and 5, the stone and envelope stations, leave it alone.
    const Case cases[] = {{0, 0, true}, {1, 1, false}, {2, 2, true}, {3, 3, true}, {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger + 1);
        Make({});
        // The previous case may have left the flag at true: case 1 expects false right after case
        // 0 has set it.
        DemoMenu::ForceNotHideCursor = false;
        CyclesTestLevelTrigger& trigger = *triggers[c.trigger];
        level->setTriggerTest(static_cast<std::int32_t>(c.trigger + 1));
        Step();  // a trigger starts when it is first opened
        // The fixture never assigns these two handles. The trigger fills them during its own
        // start, which is why a frame has to pass between opening and checking it.
        EXPECT_EQ(trigger.MoverJoystick.get(), stick);
        EXPECT_EQ(trigger.CycleTestLevelController.get(), level);
        trigger.on_trigger_enter(PlayerCollider());
        std::array<bool, 5> expected{};
        expected[static_cast<std::size_t>(c.station)] = true;
        EXPECT_EQ(OpenStations(), expected);
        EXPECT_EQ(DemoMenu::ForceNotHideCursor, c.cursor);
        EXPECT_TRUE(EnterSoundPlaying());
        EXPECT_FALSE(trigger.object().active_self());
        EXPECT_FALSE(level->PlayerCompletedLevel);
    }
}

TEST_F(TriggerTest, FinishMarksTheLevelPlacesTheContestantAndHidesTheBorder) {
    Make({});
    CyclesTestLevelTrigger& finish = *triggers[5];
    level->setTriggerTest(99);
    Step();
    finish.on_trigger_enter(PlayerCollider());
    EXPECT_TRUE(level->PlayerCompletedLevel);
    // Position and direction are compared separately, as a move without the turn would pass the
    // first check. For unit vectors a distance under 1e-3 means an angle under about 0.001
    // radians.
    EXPECT_LT(engine::distance(contestant->transform().position(), endPlace->transform().position()), 1e-3f);
    EXPECT_LT(engine::distance(contestant->transform().forward(), endPlace->transform().forward()), 1e-3f);
    EXPECT_FALSE(circle->active_self());
    EXPECT_EQ(OpenStations(), (std::array<bool, 5>{}));
    EXPECT_FALSE(finish.object().active_self());
}

TEST_F(TriggerTest, OtherCollidersAndOtherNumbersOpenNothing) {
    Make({});
    engine::object& stranger = w->create_object("Bot");
    auto& box = stranger.add_component<engine::box_collider>();
    // A collider that is not the player's must leave the trigger open, which also lets the second
    // half of the test reuse it.
    triggers[0]->on_trigger_enter(box);
    EXPECT_TRUE(triggers[0]->object().active_self());
    EXPECT_EQ(OpenStations(), (std::array<bool, 5>{}));
    EXPECT_FALSE(EnterSoundPlaying());

    // No station belongs to 7. The player still uses the trigger up, so it switches off, but no
    // station opens and the cursor is not forced.
    triggers[0]->LevelNumber = 7;
    triggers[0]->on_trigger_enter(PlayerCollider());
    EXPECT_EQ(OpenStations(), (std::array<bool, 5>{}));
    EXPECT_FALSE(triggers[0]->object().active_self());
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
}

TEST_F(TriggerTest, WalkingIntoTheOpenTriggerFiresItOnce) {
    Make({});
    ASSERT_TRUE(triggers[0]->object().active_self());  // the set-up opened it
    // The trigger's centre is at height 1, so subtracting 1 puts the contestant on the floor at
    // (0, 0, -10), inside the box.
    contestant->transform().set_position(triggers[0]->object().transform().position() - vec3{0, 1, 0});
    Step(3);
    EXPECT_TRUE(stations[0]->active_self());
    EXPECT_FALSE(triggers[0]->object().active_self());
    EXPECT_TRUE(DemoMenu::ForceNotHideCursor);

    // The trigger is gone; walking through its place again does nothing.
    stations[0]->set_active(false);
    // He has to leave the volume first, so that coming back would count as a new entry. The
    // station was switched off so that a second firing would show.
    contestant->transform().set_position(vec3{0, 0, -20});
    Step(3);
    contestant->transform().set_position(triggers[0]->object().transform().position() - vec3{0, 1, 0});
    Step(3);
    EXPECT_FALSE(stations[0]->active_self());
}

}  // namespace
}  // namespace cycle_test
