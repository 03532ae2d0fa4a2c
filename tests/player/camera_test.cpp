// The camera controller and the touch look area: turn rate and sensitivity, the pitch limits,
// the starting angles, the touch delta and its clearing, and where the sensitivity comes from.

#include "platform/storage/preferences.h"
#include "player/CameraController.h"
#include "player/Player.h"
#include "player/TolmarCameraRotation.h"
#include "shell/SettingsController.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

class CameraTest : public PlayerFixture {
protected:
    /// The settings panel's controller with the look sensitivity `s`.
    void Settings(float s) {
        World().create_object("SettingsController").add_component<SettingsController>().SensitivitySliderValue = s;
    }
    /// A camera rig turned to `euler` in the scene, with a scripted look reader.
    CameraController& Rig(engine::vec3 eulerDegrees = engine::vec3{0}) {
        engine::object& pivot = World().create_object("CameraControls");
        pivot.transform().set_local_rotation(engine::euler(eulerDegrees));
        look = &pivot.add_component<ScriptedLook>();
        return pivot.add_component<CameraController>();
    }
    // Null until Rig() runs, then the reader on the newest rig; the object in the world holds the
    // component, this only points at it.
    ScriptedLook* look = nullptr;
};

// The expected yaw is 250 degrees per second times the three inputs: sensitivity 1, input -1 and
// 0.5 s give -125.
struct TurnCase {
    float sensitivity, horizontal, seconds, yaw;
};

class TurnRate : public CameraTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRate, TurnsByInputTimesSpeedTimesSensitivity) {
    const TurnCase k = GetParam();
    Settings(k.sensitivity);
    CameraController& cam = Rig();
    look->horizontal = k.horizontal;
    Seconds(k.seconds);
    EXPECT_NEAR(cam.currentYAngle, k.yaw, 1e-2f);
    EXPECT_NEAR(cam.currentXAngle, 0, 1e-4f);
    // The controller's own angle keeps counting past a full turn, but the rotation read back lies
    // in 0 to 360, so the expected yaw is wrapped the same way. The inner fmod keeps the sign,
    // adding 360 makes it positive and the outer fmod removes a surplus turn: -125 becomes 235,
    // and 750 becomes 30, then 390, then 30.
    EXPECT_NEAR(engine::euler_angles(cam.transform().local_rotation()).y,
                std::fmod(std::fmod(k.yaw, 360.0f) + 360.0f, 360.0f), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Camera, TurnRate,
                         ::testing::Values(TurnCase{1, 1, 1, 250}, TurnCase{2, 1, 1, 500}, TurnCase{0, 1, 1, 0},
                                           TurnCase{1, -1, 0.5f, -125}, TurnCase{1, 1, 3, 750}));

TEST_F(CameraTest, PitchStopsAtTheLimitsBothWays) {
    Settings(1);
    CameraController& cam = Rig();
    look->vertical = 1;
    // One second at 250 degrees per second goes far beyond the limit of 60, and is also enough to
    // cross the 120 degrees between the limits below.
    Seconds(1);
    EXPECT_NEAR(cam.currentXAngle, 60, 1e-4f) << "looking down";
    // Positive pitch looks down: at 60 degrees the forward vector's y is -sin 60, about -0.87.
    EXPECT_LT(cam.transform().forward().y, -0.8f);
    look->vertical = -1;
    Seconds(1);
    EXPECT_NEAR(cam.currentXAngle, -60, 1e-4f) << "looking up";
    EXPECT_GT(cam.transform().forward().y, 0.8f);
    EXPECT_NEAR(cam.GetFacingDirection().y, 0, 1e-5f) << "the facing direction keeps the yaw only";
}

// A tilt of -20 is the same rotation as 340. Taken as 340 it would be held at the limit of 60, so
// the start angle has to keep its sign.
TEST_F(CameraTest, AnUpwardTiltInTheSceneStartsLookingUp) {
    Settings(1);
    CameraController& cam = Rig({-20, 30, 0});
    EXPECT_NEAR(cam.currentXAngle, -20, 1e-3f);
    EXPECT_NEAR(cam.currentYAngle, 30, 1e-3f);
    Step(5);
    EXPECT_NEAR(cam.currentXAngle, -20, 1e-3f) << "not clamped to looking down";
    EXPECT_GT(cam.transform().forward().y, 0.3f);
}

// With full input for one second the yaw shows which value was used: the panel's 2 gives 500, the
// stored 0.5 gives 125, and 0 means there was neither.
struct SourceCase {
    bool panel;
    bool stored;
    float yaw;
};

class SensitivitySource : public CameraTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SensitivitySource, PanelFirstThenTheStoredValueElseNoTurn) {
    const SourceCase k = GetParam();
    if (k.stored) engine::preferences::of(World()).set_float("sensitivitySlider", 0.5f);
    if (k.panel) Settings(2);
    CameraController& cam = Rig();
    look->horizontal = 1;
    Seconds(1);
    EXPECT_NEAR(cam.currentYAngle, k.yaw, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Camera, SensitivitySource,
                         ::testing::Values(SourceCase{true, true, 500}, SourceCase{false, true, 125},
                                           SourceCase{false, false, 0}));

TEST_F(CameraTest, TouchDragTurnsUntilReplacedHeldStillOrLifted) {
    Player::_isMobile = true;
    Settings(1);
    CameraController& cam = Rig();
    look->horizontal = 5;  // ignored on a touch device
    engine::object& area = World().create_object("LookArea");
    auto& touch = area.add_component<TolmarCameraRotation>();
    engine::object& hint = World().create_object("RotationTooltip", &area);
    touch.RotationTooltip = &hint;
    cam.TolmarCameraRotation = &touch;

    touch.on_pointer_down({3, {600, 300}, {0, 0}});
    Step();
    EXPECT_TRUE(hint.active_self()) << "a press without movement keeps the hint";
    EXPECT_NEAR(cam.currentYAngle, 0, 1e-4f);

    touch.on_drag({3, {600, 350}, {0, 50}});  // 50 pixels up
    // 50 pixels of drag come out as a delta of 1, so the turn below runs at the full 250 degrees
    // per second.
    EXPECT_EQ(touch.delta, engine::vec2(0, 1));
    Step(2);  // inside the 0.1 s a drag turns for
    EXPECT_FALSE(hint.active_self());
    EXPECT_NEAR(cam.currentXAngle, -250 * 2 * kFrame, 1e-3f) << "dragging up looks up";
    Step(10);
    EXPECT_EQ(touch.delta, engine::vec2(0));
    const float heldStill = cam.currentXAngle;
    // A frame is 1/30 s, so 0.1 s covers three of them, or 25 degrees; a fourth would reach 33.3
    // and break the bound of 30.
    EXPECT_GT(heldStill, -250 * 0.12f - 1e-3f) << "a finger held still stops the turn within 0.1 s";
    Step(5);
    EXPECT_EQ(cam.currentXAngle, heldStill);

    touch.on_drag({3, {650, 350}, {50, 0}});
    Step();
    touch.on_pointer_up({3, {650, 350}, {0, 0}});
    // Read after the release with no step between, so it holds the single frame of drag: 250 / 30,
    // about 8.3 degrees.
    const float lifted = cam.currentYAngle;
    EXPECT_NEAR(lifted, 250 * kFrame, 1e-3f);
    Step(3);
    EXPECT_EQ(cam.currentYAngle, lifted) << "lifting the finger stops the turn at once";
}

}  // namespace
}  // namespace player_test
