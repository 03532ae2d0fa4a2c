// The frame of a level: the play timer, the finish, the reset dialog, the hazards, the level
// boxes and the level-select cards.

#include <string>

#include "obstacle/course/FinishMenuTrigger.h"
#include "obstacle/course/GameController.h"
#include "obstacle/course/LevelBox.h"
#include "obstacle/course/LevelBoxTriggers.h"
#include "obstacle/course/MenuLevelCard.h"
#include "obstacle/course/RestartOnTrigger.h"
#include "obstacle/course/Timer.h"
#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "platform/anim/animator.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/SceneManagerCustom.h"
#include "tests/obstacle/obstacle_fixture.h"

namespace obstacle_test {
namespace {

using engine::vec3;

// The SaveController and the key lookups below have to use the same level, or the checks would
// read keys the level never touches.
constexpr int kLevel = 7;

SaveController& AddStore(engine::world& w, int level = kLevel) {
    auto& store = w.create_object("SaveController").add_component<SaveController>();
    store.LevelNumber = level;
    return store;
}

// Seconds are cut, not rounded, so 59.99 stays "00:59". Minutes run past 60 with no hour field:
// 7507 is 125 * 60 + 7, hence "125:07".
TEST(TimerFormat, WholeMinutesAndSecondsWithLeadingZeros) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {9.5f, "00:09"}, {59.99f, "00:59"}, {60, "01:00"}, {600, "10:00"}, {7507, "125:07"}};
    for (const auto& c : cases) EXPECT_EQ(Timer::Format(c.seconds), c.shown) << c.seconds;
}

class TimerTest : public ObstacleTest {
protected:
    // A second call stands for leaving the level and coming back, because Build carries the
    // preferences into the new world. sceneValue counts only when no time is stored.
    void BuildTimer(float sceneValue) {
        Build([&](engine::world& s) {
            AddStore(s);
            engine::object& o = s.create_object("Timer");
            label = &o.add_component<engine::ui::text>();
            timer = &o.add_component<Timer>();
            timer->TimerNumber = sceneValue;
        });
    }
    float Stored() { return Prefs().get_float(LevelProgressKeys::Time(kLevel), -1); }
    engine::ui::text* label = nullptr;
    Timer* timer = nullptr;
};

TEST_F(TimerTest, ResumesFromTheStoredTimeAndSavesOnlyAfterMoreThanEightSeconds) {
    BuildTimer(5);
    // Written after the scene is built but before its first frame, so the timer has to read the
    // key on that frame. It then adds the frame itself: 100 + 1/30.
    Prefs().set_float(LevelProgressKeys::Time(kLevel), 100);
    Step();
    EXPECT_NEAR(timer->TimerNumber, 100 + kFrame, 1e-3f);
    EXPECT_EQ(label->get(), "01:40");

    // With the first Step this makes about 7.93 s, short of 8, so the key still holds 100. The
    // next 0.2 s crosses the limit and stores about 108.
    Run(7.9f);
    EXPECT_EQ(Stored(), 100);
    Run(0.2f);
    EXPECT_NEAR(Stored(), 108.0f, 1.5f * kFrame);  // the first frame past 8 s
    EXPECT_EQ(label->get(), "01:48");

    // Leaving 7 s after a save loses those 7 s.
    const float saved = Stored();
    Run(7);
    BuildTimer(5);
    Step();
    EXPECT_NEAR(timer->TimerNumber, saved + kFrame, 1e-3f);
}

TEST_F(TimerTest, StartsFromItsSceneValueAndStandsStillWhilePaused) {
    BuildTimer(42);
    Step();
    EXPECT_NEAR(timer->TimerNumber, 42 + kFrame, 1e-3f);
    w->time().set_time_scale(0);
    // Twenty seconds is well past the save interval, so a timer running on unscaled time would
    // show up as a changed number or a written key.
    Run(20);
    EXPECT_NEAR(timer->TimerNumber, 42 + kFrame, 1e-3f);
    EXPECT_EQ(Stored(), -1);
}

// Checks the two ways of clearing progress, the finish volume and the reset, against the same
// keys. Store() has to come before BuildLevel(), whose first frame is when the SaveController must
// already have its step.
class FinishAndResetTest : public ObstacleTest {
protected:
    void BuildLevel() {
        ++builds;
        Build([&](engine::world& s) {
            store = &AddStore(s);
            AddPlayer(s, vec3{0, 0, -10});
            AddVolume(s, "Finish", vec3{0, 1, 10}, vec3{4, 2, 2}).add_component<FinishMenuTrigger>();
            engine::object& controller = s.create_object("GameController");
            reset = &controller.add_component<GameController>();
            modal = &s.create_object("ConfirmReset");
            modal->set_active(false);
            reset->ConfirmResetSaveModal = modal;
        });
        // Takes the place of the builder that Build has just registered and loaded under this
        // name, so a later load of "Level" is counted here. Registered before Build, it would be
        // lost with the old world.
        w->register_scene("Level", [this](engine::world& s) {
            ++reloads;
            AddStore(s);
        });
        Step();
    }
    void Store(int step, float time) {
        Prefs().set_int(LevelProgressKeys::Step(kLevel), step);
        Prefs().set_float(LevelProgressKeys::Time(kLevel), time);
    }
    SaveController* store = nullptr;
    GameController* reset = nullptr;
    engine::object* modal = nullptr;
    int builds = 0, reloads = 0;
};

TEST_F(FinishAndResetTest, TheFinishClearsStepAndTimeAndMarksTheLevelCompleted) {
    Store(4, 90);
    BuildLevel();
    ASSERT_EQ(store->CurrentSaverStepNumber, 4);
    // The finish box spans z 9 to 11 and the player starts at z = -10, so the entry comes from
    // this move. Two frames let physics report it.
    w->find("Player")->transform().set_position(vec3{0, 0.5f, 10});
    Step(2);
    EXPECT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), 0);
    // The default of -1 makes this prove that 0 was written; a missing key would read -1.
    EXPECT_EQ(Prefs().get_float(LevelProgressKeys::Time(kLevel), -1), 0.0f);
    EXPECT_EQ(Prefs().get_string(LevelProgressKeys::Completed(kLevel)), "true");
    EXPECT_EQ(store->CurrentSaverStepNumber, 4);  // only storage changes
    EXPECT_EQ(reloads, 0);
}

TEST_F(FinishAndResetTest, TheResetClearsProgressKeepsTheCompletionAndReloads) {
    Store(3, 50);
    Prefs().set_string(LevelProgressKeys::Completed(kLevel), "true");
    BuildLevel();
    reset->ResetLevelChangeModalState(true);
    EXPECT_TRUE(modal->active_self());
    reset->ResetLevelChangeModalState(false);
    EXPECT_FALSE(modal->active_self());

    // The keys are checked before another frame runs, so the call itself has to write them. The
    // reload is given one frame to happen.
    reset->ResetLevelSave();
    EXPECT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), 0);
    EXPECT_EQ(Prefs().get_float(LevelProgressKeys::Time(kLevel), -1), 0.0f);
    EXPECT_EQ(Prefs().get_string(LevelProgressKeys::Completed(kLevel)), "true");
    Step();
    EXPECT_EQ(reloads, 1);
}

// Sets up a trigger hazard (x -1 to 1) and a solid one (x 9.5 to 10.5), with the player and the
// bot parked 10 units away, so a test moves just the one it needs.
class HazardTest : public ObstacleTest {
protected:
    void BuildLevel(bool withMenu = true) {
        Build([&](engine::world& s) {
            if (withMenu) s.create_object("DemoControls").add_component<DemoMenu>();
            panel = &s.create_object("RestartBlock").add_component<engine::animator>();
            player = &AddPlayer(s, vec3{0, 0, -10});
            player->add_component<Player>();
            hazard = &AddVolume(s, "Spikes", vec3{0, 1, 0}, vec3{2, 2, 2}).add_component<RestartOnTrigger>();
            engine::object& wall = s.create_object("Wall");
            wall.transform().set_position(vec3{10, 1, 0});
            wall.add_component<engine::box_collider>().size = vec3{1, 2, 4};
            wall.add_component<RestartOnTrigger>();
            bot = &s.create_object("Bot");
            bot->set_tag("Bot");
            bot->transform().set_position(vec3{0, 1, 10});
            bot->add_component<engine::rigid_body>().use_gravity = false;
            bot->add_component<engine::box_collider>().size = vec3{0.8f, 1.8f, 0.8f};
        });
        Step();
    }
    // Uses up the panel's trigger, so call it once per failure. The trigger is consumed on its own
    // line first; folded into the return after the kinematic check, it could stay set and leak
    // into a later check.
    bool Failed() {
        const bool shown = panel->consume_trigger("BlockRestartView");
        return shown && player->get_component<engine::rigid_body>()->is_kinematic;
    }
    engine::animator* panel = nullptr;
    engine::object* player = nullptr;
    engine::object* bot = nullptr;
    RestartOnTrigger* hazard = nullptr;
};

TEST_F(HazardTest, ThePlayerEnteringTheVolumeFailsWithoutAReload) {
    BuildLevel();
    player->transform().set_position(vec3{0, 0.5f, 0});
    Step(2);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(w->find("Spikes"), &hazard->object());  // same scene, nothing reloaded
}

TEST_F(HazardTest, ABotHittingASolidHazardIsLeftAloneAndOneEnteringTheVolumeIsDestroyed) {
    BuildLevel();
    // The bot's box ends at x = 8.9, 0.6 short of the wall. At 10 units/s it gets there in two
    // frames, so ten are enough for contact.
    bot->transform().set_position(vec3{8.5f, 1, 0});
    bot->get_component<engine::rigid_body>()->set_velocity(vec3{10, 0, 0});
    Step(10);
    EXPECT_EQ(w->find("Bot"), bot);

    bot->transform().set_position(vec3{0, 1, 0});
    Step(2);
    // Looked up by name, since bot must not be dereferenced once its object is destroyed.
    EXPECT_EQ(w->find("Bot"), nullptr);
    EXPECT_FALSE(panel->trigger_set("BlockRestartView"));
}

TEST_F(HazardTest, APlayerRunningIntoASolidHazardFails) {
    BuildLevel();
    player->transform().set_position(vec3{8.5f, 0.1f, 0});
    player->get_component<engine::rigid_body>()->set_velocity(vec3{10, 0, 0});
    Step(10);
    EXPECT_TRUE(Failed());
}

TEST_F(HazardTest, WithoutTheMenuTheRestartPanelStillComesUp) {
    BuildLevel(false);
    // Calls the handler without physics. Failed() is not used because it would also ask for a
    // kinematic body.
    hazard->OnPlayerCollision(*player);
    EXPECT_TRUE(panel->consume_trigger("BlockRestartView"));
    // A second failure repeats it.
    hazard->OnPlayerCollision(*player);
    EXPECT_TRUE(panel->consume_trigger("BlockRestartView"));
}

TEST_F(ObstacleTest, LevelBoxTriggersSwitchBothCollidersTogether) {
    LevelBox* box = nullptr;
    engine::object* player = nullptr;
    Build([&](engine::world& s) {
        player = &AddPlayer(s, vec3{0, 0, -10});
        box = &s.create_object("LevelBox").add_component<LevelBox>();
        box->LevelBoxCollider = &s.create_object("BoxWall").add_component<engine::box_collider>();
        box->ActivateLevelTrigger = &s.create_object("BoxTrigger").add_component<engine::box_collider>();
        AddVolume(s, "On", vec3{0, 1, 0}, vec3{2, 2, 2}).add_component<ActivateLevelBoxTrigger>().LevelBox = box;
        AddVolume(s, "Off", vec3{0, 1, 10}, vec3{2, 2, 2}).add_component<DisableLevelBoxWall>().LevelBox = box;
    });
    // Both colliders start off, so the first pair of checks depends on the "On" volume.
    box->DisableLevelBox();
    Step();
    player->transform().set_position(vec3{0, 0.5f, 0});
    Step(2);
    EXPECT_TRUE(box->LevelBoxCollider->enabled());
    EXPECT_TRUE(box->ActivateLevelTrigger->enabled());
    player->transform().set_position(vec3{0, 0.5f, 10});
    Step(2);
    EXPECT_FALSE(box->LevelBoxCollider->enabled());
    EXPECT_FALSE(box->ActivateLevelTrigger->enabled());
}

// One row of the table below. A storedStep of 0 or an empty previousCompleted means that the key
// is not written at all; text, width and locked are the expected results.
struct CardCase {
    const char* name;
    int level, storedStep, beginFrom, amountLevels;
    const char* previousCompleted;
    const char* text;
    float width;
    bool locked;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in CardCase's namespace;
// without it a failing row is printed as raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class LevelCardTest : public ObstacleTest, public ::testing::WithParamInterface<CardCase> {
protected:
    // The test never hands the card its label, line or lock. The card finds them among these
    // children, so the object names and their nesting matter.
    MenuLevelCard* BuildMenu(int level, int beginFrom, int amountLevels) {
        MenuLevelCard* card = nullptr;
        Build([&](engine::world& s) {
            engine::object& loader = s.create_object("SceneManager");
            loader.add_component<SceneManagerCustom>();
            engine::object& o = s.create_object("Card");
            o.add_component<engine::ui::button>();
            card = &o.add_component<MenuLevelCard>();
            card->LevelNumber = level;
            card->LevelBeginFrom = beginFrom;
            card->AmountLevels = amountLevels;
            card->SceneName = "Course";
            engine::object& frame = s.create_object("Frame", &o);
            s.create_object("progressLevelResult", &frame).add_component<engine::ui::text>();
            // No row expects a width of 150, so a card that leaves the line alone fails. The
            // height of 10 must survive.
            s.create_object("progressLineGreen", &frame).add_component<engine::ui::rect_transform>().size_delta = {150, 10};
            s.create_object("lock", &o);
        });
        w->register_scene("Course", [](engine::world& s) { s.create_object("CourseMarker"); });
        Step();
        return card;
    }
};

TEST_P(LevelCardTest, ShowsTheStoredProgressAndLocksUntilThePreviousLevelIsCompleted) {
    const CardCase& c = GetParam();
    if (c.storedStep != 0) Prefs().set_int(LevelProgressKeys::Step(c.level), c.storedStep);
    if (*c.previousCompleted) Prefs().set_string(LevelProgressKeys::Completed(c.level - 1), c.previousCompleted);
    MenuLevelCard* card = BuildMenu(c.level, c.beginFrom, c.amountLevels);

    EXPECT_EQ(card->currentLevel->get(), c.text);
    EXPECT_NEAR(card->ProgressLine->size_delta.x, c.width, 1e-3f);
    EXPECT_EQ(card->ProgressLine->size_delta.y, 10);
    EXPECT_EQ(card->isLockedLevel, c.locked);
    EXPECT_EQ(card->LockObject->active_self(), c.locked || c.level == 1);  // level 1 leaves its picture alone

    // The marker exists only after "Course" has loaded, so a locked card must leave it missing
    // even after 1.5 s.
    card->object().get_component<engine::ui::button>()->on_click.invoke();
    Run(1.5f);
    EXPECT_EQ(w->find("CourseMarker") != nullptr, !c.locked);
}

// The text is the step minus LevelBeginFrom, but not below 0: 4 - 1 gives "3", 2 - 5 gives "0", 0
// - (-2) gives "2". The line uses the step itself over AmountLevels, with 195 as full width: 4 / 8
// gives 97.5, and 2 / 8 gives 48.75 even though the text reads "0". An AmountLevels of 0 gives
// width 0, not a division by zero. The lock opens on exactly "true", so "True" stays locked; level
// 1 needs no key.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelCardTest,
    ::testing::Values(CardCase{"FirstLevelNeverPlayed", 1, 0, 0, 10, "", "0", 0, false},
                      CardCase{"NeverPlayedAndLocked", 2, 0, 0, 10, "", "0", 0, true},
                      CardCase{"PreviousNotExactlyTrue", 2, 0, 0, 10, "True", "0", 0, true},
                      CardCase{"UnlockedWithProgress", 3, 4, 1, 8, "true", "3", 195.0f * 4 / 8, false},
                      CardCase{"BeginFromAboveTheStep", 3, 2, 5, 8, "true", "0", 195.0f * 2 / 8, false},
                      CardCase{"NegativeBeginFrom", 1, 0, -2, 10, "", "2", 0, false},
                      CardCase{"NoLevelCount", 1, 4, 0, 0, "", "4", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace obstacle_test
