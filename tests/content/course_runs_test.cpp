// The obstacle courses played headless with the real keys, from their start: each reaches its
// first three checkpoints and keeps its progress across a reload; the first one is run to the
// end, which opens the second course's card and no other.

#include <gtest/gtest.h>

#include "obstacle/course/GameController.h"
#include "obstacle/course/MenuLevelCard.h"
#include "obstacle/platforms/CylinderInMove.h"
#include "obstacle/progress/SaveController.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "tests/content/course_fixture.h"

namespace content_test {
namespace {

using engine::vec3;

// From the start to checkpoint 3 of each course.
const std::vector<Move> kMain1ToThird = {{"W", 0.8f}, {"W", 1.2f, true}, {"W", 1.4f, true}, {"W", 0.3f},
                                         {"W", 0.6f, true}, {"W", 0.4f}, {"W", 0.6f, true}, {"W", 0.3f},
                                         {"W", 0.6f, true}, {"W", 1.5f}};
// The turntable turns the runner a little; a look to the left sets him straight again.
const std::vector<Move> kMain2ToThird = {{"W", 0.8f}, {"W", 1.6f, true}, {"W", 1.3f, true}, {"W", 0.34f, true, -4.8f},
                                         {"W", 1.16f}, {"W", 1.5f, true}, {"W", 0.5f}};
// Up the vanishing steps and through the yard to the lift's edge.
const std::vector<Move> kMain3ToLift = {{"W", 0.8f}, {"W", 1.3f, true}, {"W", 1.1f, true}, {"W", 1.1f, true}, {"W", 3.0f}};

struct CourseCase {
    const char* scene;
    int level;
    void (*toThird)(CourseTest&);
};

// Waits at the lift's edge for the lift to come down, steps on, rides up and walks off east.
void RideTheLift(CourseTest& t, float walkOff) {
    auto& lift = *t.World().find("Lift")->get_component<CylinderInMove>();
    const float bottom = lift.initPosition.y, top = lift.toPosition.y;
    ASSERT_TRUE(t.WaitFor([&] { return lift.targetPosition == lift.initPosition && lift.transform().position().y < bottom + 0.4f; }, 5));
    t.Play({{"W", 0.55f}});
    ASSERT_TRUE(t.WaitFor([&] { return lift.transform().position().y > top - 0.4f; }, 3));
    t.Play({{"W", walkOff}});
}

class CourseRunTest : public CourseTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(CourseRunTest, TheFirstThreeCheckpointsAreStoredPaidForAndRespawnedAt) {
    const CourseCase& c = GetParam();
    Open(c.scene);
    ASSERT_EQ(StoredStep(c.level), 0);
    c.toThird(*this);
    const vec3 at = ThePlayer().transform().position();
    ASSERT_EQ(StoredStep(c.level), 3) << "the player ended at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_EQ(Coins(), 3 * 5);
    w->run_for(8.5f, kFrame);  // standing at the checkpoint until the timer has saved
    const float stored = StoredTime(c.level);
    EXPECT_GT(stored, 8.0f);

    Open(c.scene);  // the course again: the player stands at checkpoint 3, facing along the course
    const vec3 respawn = CheckpointPose(3);
    const vec3 now = ThePlayer().transform().position();
    EXPECT_NEAR(now.x, respawn.x, 0.3f);
    EXPECT_NEAR(now.y, respawn.y, 0.3f);
    EXPECT_NEAR(now.z, respawn.z, 0.3f);
    EXPECT_GT(ThePlayer().transform().forward().x, 0.95f);
    EXPECT_EQ(StoredStep(c.level), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(w->find("Checkpoint" + std::to_string(n))->find_child("SavePoint")->active_self()) << n;
    EXPECT_TRUE(w->find("Checkpoint4")->find_child("SavePoint")->active_self());
    EXPECT_GE(StoredTime(c.level), stored);  // the clock goes on from the stored time
    EXPECT_EQ(Coins(), 3 * 5);
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseRunTest,
                         ::testing::Values(CourseCase{"Main1", 1, [](CourseTest& t) { t.Play(kMain1ToThird); }},
                                           CourseCase{"Main2", 2, [](CourseTest& t) { t.Play(kMain2ToThird); }},
                                           CourseCase{"Main3", 3, [](CourseTest& t) {
                                               t.Play(kMain3ToLift);
                                               RideTheLift(t, 1.2f);
                                           }}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(CourseTest, TheWarmUpRunToTheFinishCompletesItAndOpensOnlyTheNextCard) {
    Open("Main1");
    Play(kMain1ToThird);
    ASSERT_EQ(StoredStep(1), 3);
    // Past the sinking gate and checkpoint 4 to the lift's edge.
    Play({{"W", 2.15f}});
    ASSERT_EQ(StoredStep(1), 4);
    // Up the lift, over the railed bridge, to the last checkpoint and the finish.
    RideTheLift(*this, 6.5f);
    const vec3 at = ThePlayer().transform().position();
    EXPECT_EQ(engine::preferences::of(*w).get_string("levelCompleted-1"), "true")
        << "the player ended at " << at.x << ", " << at.y << ", " << at.z;
    EXPECT_EQ(StoredStep(1), 0);
    EXPECT_EQ(Coins(), 5 * 5 + 50);

    Open("MenuLevels");
    auto card = [&](int n) { return w->find("LevelCard" + std::to_string(n))->get_component<MenuLevelCard>(); };
    EXPECT_FALSE(card(1)->isLockedLevel);
    EXPECT_FALSE(card(2)->isLockedLevel);
    EXPECT_FALSE(card(2)->LockObject->active_self());
    EXPECT_TRUE(card(3)->isLockedLevel);
    EXPECT_TRUE(card(3)->LockObject->active_self());
}

TEST_F(CourseTest, TheBubbleGunFailsThePlayerAndTheRestartPanelBringsHimBackToTheCheckpoint) {
    engine::preferences::of(*w).set_int("savePointStepLevel-2", 5);
    Open("Main2");
    ASSERT_NEAR(ThePlayer().transform().position().x, CheckpointPose(5).x, 0.3f);
    engine::log_capture log;
    Play({{"S", 0.85f}});  // back into the bubbles' way, and wait there
    ASSERT_TRUE(WaitFor([&] { return log.contains("RestartBlock: shown"); }, 4));
    EXPECT_EQ(log.count("RestartBlock: shown"), 1);
    EXPECT_TRUE(ThePlayer().find_child("DieDetails")->active_self());  // the hazard's death pose

    w->run_for(0.5f, kFrame);  // the panel pops in
    Tap("TryAgainButton");
    w->run_for(1.3f, kFrame);
    EXPECT_EQ(w->active_scene_name(), "Main2");
    EXPECT_NEAR(ThePlayer().transform().position().x, CheckpointPose(5).x, 0.3f);
    EXPECT_FALSE(ThePlayer().find_child("DieDetails")->active_self());
}

TEST_F(CourseTest, TheResetDialogStartsTheCourseOverAndKeepsItsCompletion) {
    engine::preferences& prefs = engine::preferences::of(*w);
    prefs.set_int("savePointStepLevel-1", 3);
    prefs.set_float("GlobalTimeNumber-$1", 42);
    prefs.set_string("levelCompleted-1", "true");
    Open("Main1");
    ASSERT_NEAR(ThePlayer().transform().position().x, CheckpointPose(3).x, 0.3f);

    engine::object& modal = *w->find("GameController")->get_component<GameController>()->ConfirmResetSaveModal;
    Press(static_cast<int>(engine::key_code::escape));  // frees the cursor held for looking
    Tap("ResetLevelButton");
    ASSERT_TRUE(modal.active_self());
    Tap("CancelResetButton");
    EXPECT_FALSE(modal.active_self());
    EXPECT_EQ(StoredStep(1), 3);

    Tap("ResetLevelButton");
    Tap("ConfirmResetButton");
    w->run_for(1.3f, kFrame);
    EXPECT_EQ(StoredStep(1), 0);
    EXPECT_LT(StoredTime(1), 2.0f);
    EXPECT_EQ(prefs.get_string("levelCompleted-1"), "true");
    EXPECT_NEAR(ThePlayer().transform().position().x, 0, 0.3f);  // back at the start
    EXPECT_TRUE(w->find("Checkpoint1")->find_child("SavePoint")->active_self());
}

}  // namespace
}  // namespace content_test
