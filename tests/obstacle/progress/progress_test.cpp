// Checkpoints and the level's stored progress: placement at level start, reaching checkpoints,
// and the step carried across a reload.

#include <string>
#include <vector>

#include "obstacle/progress/LevelProgressKeys.h"
#include "obstacle/progress/SaveController.h"
#include "obstacle/progress/SavePoint.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "player/AdvancedWalkerController.h"
#include "shell/MoneyController.h"
#include "tests/obstacle/obstacle_fixture.h"

namespace obstacle_test {
namespace {

using engine::vec3;

// Used both for the store's LevelNumber and for the preference keys the tests read and write. The
// two must agree, or the tests would look at another level's entry.
constexpr int kLevel = 3;
// Off every checkpoint's spot (they stand at z = -3.25), so a player still found here was not
// placed by a checkpoint.
const vec3 kStartPose{0, 0, -20};

/// The respawn pose of checkpoint n: its parent "Checkpoint<n>" at (10 n + 0.5, 0, -3.25), yaw 30.
vec3 PoseOf(int n) { return vec3{10.0f * n + 0.5f, 0, -3.25f}; }

// Handles into the current world; they own nothing. points follows the order of the numbers given
// to BuildLevel, not the checkpoint numbers: with {1, 3, 5}, points[2] is checkpoint 5.
struct Level {
    SaveController* store = nullptr;
    std::vector<SavePoint*> points;
    engine::ui::text* stepText = nullptr;
    engine::ui::text* countText = nullptr;
    engine::ui::rect_transform* bar = nullptr;
};

// The parent carries the respawn pose and the arrow, while the SavePoint sits on a child volume
// one unit higher. The two heights let a test tell the pose the player is put at from the position
// the saver is known by.
void AddCheckpoint(engine::world& w, Level& level, int n, bool final = false) {
    engine::object& parent = w.create_object("Checkpoint" + std::to_string(n));
    parent.transform().set_position(PoseOf(n));
    parent.transform().set_euler_angles(vec3{0, 30, 0});
    w.create_object("arrowGreen", &parent);
    engine::object& saver = AddVolume(w, "Saver", PoseOf(n) + vec3{0, 1, 0}, vec3{2, 2, 2}, &parent);
    auto& point = saver.add_component<SavePoint>();
    point.SaverNumber = n;
    point.isFinalPoint = final;
    // Must match the template name BuildLevel registers and the text Stars() searches for.
    point.ParticleStar = "Star";
    level.points.push_back(&point);
}

/// A level with the store, its labels and bar, the player at the start pose and checkpoints `numbers`.
void BuildLevel(engine::world& w, Level& level, const std::vector<int>& numbers, int finalNumber = -1) {
    // A reload test fills the same Level twice. Without the reset, points would keep the first
    // world's checkpoints in front and every index would be off.
    level = Level{};
    // The stars need no content, because the tests only count objects by name.
    w.register_template("Star", [](engine::object&) {});
    engine::object& o = w.create_object("SaveController");
    level.store = &o.add_component<SaveController>();
    level.store->LevelNumber = kLevel;
    level.stepText = &w.create_object("Step").add_component<engine::ui::text>();
    level.countText = &w.create_object("Count").add_component<engine::ui::text>();
    level.bar = &w.create_object("Bar").add_component<engine::ui::rect_transform>();
    // A width that no case expects, so a bar of width 0 proves the store wrote it. The height of
    // 20 has to survive that write.
    level.bar->size_delta = engine::vec2{123, 20};
    level.store->CurrentSaverStepText = level.stepText;
    level.store->AmountSaverStepText = level.countText;
    level.store->ProgressLine = level.bar;
    AddPlayer(w, kStartPose);
    // The default finalNumber of -1 equals no checkpoint number used here, so no point is final
    // unless a test asks for it.
    for (int n : numbers) AddCheckpoint(w, level, n, n == finalNumber);
}

void ExpectNear(vec3 a, vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// One start situation and its result. active runs parallel to numbers, and an entry is true just
// where the checkpoint number is above storedStep. barWidth is 455 * step / number of checkpoints,
// or 0 when there are none.
struct StartCase {
    const char* name;
    int storedStep;
    std::vector<int> numbers;
    int placedAt;  // checkpoint the player stands at, -1: the scene's start pose
    std::vector<bool> active;
    float barWidth;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class LevelStartTest : public ObstacleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartTest, CheckpointsBelowTheStepGoTheOneAtItPlacesThePlayer) {
    const StartCase& c = GetParam();
    Level level;
    Build([&](engine::world& s) { BuildLevel(s, level, c.numbers); });
    // Written after Build but before the first frame, so the level's start already sees it. For 0
    // nothing is written, which makes the fresh cases start without a step stored by the test.
    if (c.storedStep != 0) Prefs().set_int(LevelProgressKeys::Step(kLevel), c.storedStep);
    Step(2);

    EXPECT_EQ(level.store->CurrentSaverStepNumber, c.storedStep);
    EXPECT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), c.storedStep);
    // The label shows how many checkpoints exist, not the highest number: {0, 1, 2, 3, 4} gives 5.
    EXPECT_EQ(level.countText->get(), std::to_string(c.numbers.size()));
    EXPECT_EQ(level.stepText->get(), std::to_string(c.storedStep));
    EXPECT_NEAR(level.bar->size_delta.x, c.barWidth, 1e-3f);
    EXPECT_EQ(level.bar->size_delta.y, 20);
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
        EXPECT_EQ(level.points[i]->object().active_self(), c.active[i]) << "checkpoint " << c.numbers[i];
        // The arrow is a sibling of the saver, hence the way through the parent. It is expected
        // off for each checkpoint, whether its saver is active or not.
        EXPECT_FALSE(level.points[i]->object().parent()->find_child("arrowGreen")->active_self());
    }

    engine::object* player = w->find("Player");
    // No checkpoint carries the stored step, so the player must not have moved. The pose and
    // facing checks further down apply only after a placement.
    if (c.placedAt < 0) {
        ExpectNear(player->transform().position(), kStartPose);
        EXPECT_EQ(Prefs().get_string(LevelProgressKeys::SaverId), "");
        return;
    }
    ExpectNear(player->transform().position(), PoseOf(c.placedAt));
    // A quarter turn past the respawn pose: the player faces along the parent's local +X.
    const vec3 parentRight = engine::euler(vec3{0, 30, 0}) * engine::vec3_right;
    ExpectNear(player->transform().forward(), parentRight);
    // The saver is identified by the text of its own position, one unit above the respawn pose.
    // For checkpoint 2 that is the formatted vector (20.5, 1, -3.25).
    const std::string where = engine::format_vec3(PoseOf(c.placedAt) + vec3{0, 1, 0});
    EXPECT_EQ(Prefs().get_string(LevelProgressKeys::SaverId), where);
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
        EXPECT_EQ(level.points[i]->CheckIsActiveSaver(), c.numbers[i] == c.placedAt);
}

// With step 2 of 5 the bar is 455 * 2 / 5 = 182 wide, and checkpoints 1 and 2 are both off. Step 6
// of 5 gives 546, so the bar is not clamped at full width. The last row has a step but no
// checkpoints, where the ratio would divide by zero, and expects 0.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelStartTest,
    ::testing::Values(
        StartCase{"FreshLevelWithCheckpointZero", 0, {0, 1, 2, 3, 4}, 0, {false, true, true, true, true}, 0},
        StartCase{"FreshLevelWithoutCheckpointZero", 0, {1, 2, 3}, -1, {true, true, true}, 0},
        StartCase{"StoredStepTwo", 2, {1, 2, 3, 4, 5}, 2, {false, false, true, true, true}, 455.0f * 2 / 5},
        StartCase{"StepPastTheLastCheckpoint", 6, {1, 2, 3, 4, 5}, -1, {false, false, false, false, false},
                  455.0f * 1.2f},
        StartCase{"StepWithoutCheckpoints", 4, {}, -1, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class CheckpointTest : public ObstacleTest {
protected:
    // Moves the player straight into the volume, without walking there, and runs two frames for
    // the contact to take effect. Checkpoints are 10 units apart, so only the one asked for is
    // entered.
    void Enter(int n) {
        w->find("Player")->transform().set_position(PoseOf(n) + vec3{0, 0.5f, 0});
        Step(2);
    }
    // Matches part of the name, so a copy with a suffix counts too. An object called "Start..."
    // would also be counted; keep such names out of this level.
    int Stars() const {
        int stars = 0;
        w->visit(false, [&](const engine::object& o) {
            stars += o.name().find("Star") != std::string::npos;
            return false;
        });
        return stars;
    }
    Level level;
};

TEST_F(CheckpointTest, ReachingACheckpointPaysSavesTheStepAndSwitchesItOff) {
    Build([&](engine::world& s) { BuildLevel(s, level, {1, 3, 5}, 5); });
    Step(2);

    Enter(5);
    EXPECT_EQ(MoneyController::Money, 50);  // the final point
    EXPECT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), 5);
    // Index 2 is checkpoint 5, the third number in the list.
    EXPECT_FALSE(level.points[2]->object().active_self());
    // Reaching the final checkpoint does not by itself mark the level as completed.
    EXPECT_EQ(Prefs().get_string(LevelProgressKeys::Completed(kLevel)), "");
    // The step number is divided by the count of checkpoints, not by the highest number, so 5 of 3
    // makes the bar about 758 wide.
    EXPECT_NEAR(level.bar->size_delta.x, 455.0f * 5 / 3, 1e-3f);

    // The step is the checkpoint reached last, not the highest.
    Enter(3);
    // Checkpoint 3 still pays its 5 after 5 was reached: lower numbers are switched off at level
    // start, not when a higher one is entered.
    EXPECT_EQ(MoneyController::Money, 55);
    EXPECT_EQ(level.store->CurrentSaverStepNumber, 3);
    EXPECT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), 3);
    EXPECT_EQ(level.stepText->get(), "3");
    EXPECT_EQ(Stars(), 2);

    // A reached checkpoint is gone for the rest of the scene.
    Enter(5);
    EXPECT_EQ(MoneyController::Money, 55);
    EXPECT_EQ(level.store->CurrentSaverStepNumber, 3);
}

TEST_F(CheckpointTest, WithTheSaverSystemOffCheckpointsChangeNothingButStillPlace) {
    Build([&](engine::world& s) {
        BuildLevel(s, level, {1, 2, 3});
        // Set inside the build function, so the flag is in place before the first frame runs.
        level.store->DisableSaverSystem = true;
    });
    Prefs().set_int(LevelProgressKeys::Step(kLevel), 1);
    Step(2);
    // The flag stops new progress only; the stored step 1 still decides where the player starts.
    ExpectNear(w->find("Player")->transform().position(), PoseOf(1));

    Enter(2);
    EXPECT_EQ(MoneyController::Money, 0);
    EXPECT_EQ(level.store->CurrentSaverStepNumber, 1);
    EXPECT_TRUE(level.points[1]->object().active_self());
    EXPECT_EQ(Stars(), 0);
}

TEST_F(CheckpointTest, TheWalkerGetsItsCheckpointBounce) {
    int bounces = 0;
    Build([&](engine::world& s) {
        BuildLevel(s, level, {1});
        engine::object* player = s.find("Player");
        player->find_child("PlayerTrigger")->set_active(false);  // only the walker's own collider enters
        // Counts the callbacks, so a checkpoint that fired twice for one entry would show up as 2.
        player->add_component<AdvancedWalkerController>().OnCheckPoint.add([&](vec3) { ++bounces; });
    });
    Step(2);
    Enter(1);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(MoneyController::Money, 5);
}

TEST_F(CheckpointTest, AReloadStartsAtTheCheckpointReachedLast) {
    Build([&](engine::world& s) { BuildLevel(s, level, {1, 2, 3}); });
    Step(2);
    Enter(2);
    // Stops here if nothing was saved, since the second build could then not show anything about
    // reloading.
    ASSERT_EQ(Prefs().get_int(LevelProgressKeys::Step(kLevel)), 2);

    // The second build makes a new SaveController and new checkpoints, so the preferences are what
    // carries the step over.
    Build([&](engine::world& s) { BuildLevel(s, level, {1, 2, 3}); });
    Step(2);
    EXPECT_EQ(level.store->CurrentSaverStepNumber, 2);
    ExpectNear(w->find("Player")->transform().position(), PoseOf(2));
    EXPECT_FALSE(level.points[0]->object().active_self());
    EXPECT_TRUE(level.points[2]->object().active_self());
}

}  // namespace
}  // namespace obstacle_test
