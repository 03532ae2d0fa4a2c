// The player templates and the "PlayerTest" sandbox as the game builds them: the parts every
// level relies on, and a walk with the keyboard that climbs the sandbox's ledge.

#include <algorithm>

#include "content/register.h"
#include "content/templates/player_template.h"
#include "platform/input/input_state.h"
#include "platform/kit/floating_joystick.h"
#include "player/AdvancedWalkerController.h"
#include "player/CameraController.h"
#include "player/FloatingJoystickPlayer.h"
#include "player/Player.h"
#include "player/PlayerBasic.h"
#include "player/PlayerSecurity.h"
#include "player/UpLift.h"
#include "tests/player/player_fixture.h"

namespace player_test {
namespace {

// Fixture that registers the game's content in its constructor, before a test body asks for a
// template or for the "PlayerTest" scene by name.
class SceneTest : public PlayerFixture {
protected:
    SceneTest() { content::register_content(World()); }
    // Expects a scene with an object tagged "Player" to be loaded already. The check is an EXPECT
    // because an ASSERT returns void and cannot stand in a function that returns a reference.
    engine::object& ThePlayer() {
        engine::object* p = World().find_with_tag("Player");
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

class Variant : public SceneTest, public ::testing::WithParamInterface<bool> {};

// Runs once per template: false builds the plain player, true the guard.
TEST_P(Variant, TemplateHoldsWhatTheLevelsLookUp) {
    const bool guard = GetParam();
    engine::object* p = World().instantiate(guard ? content::player_security_template : content::player_template);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "Player");
    EXPECT_EQ(p->tag(), "Player");
    EXPECT_EQ(p->get_component<PlayerBasic>() != nullptr, !guard);
    EXPECT_EQ(p->get_component<PlayerSecurity>() != nullptr, guard);
    // Parts both templates share, each looked up by its full path, so moving or renaming a link in
    // the chain fails here.
    for (const char* path : {"ModelRoot/Model/character2", "CameraRoot/CameraControls/Camera", "UpLiftProbe", "Shadow",
                             "StepDust", "DieDetails", "PlayerControls/LookArea/RotationTooltip",
                             "PlayerControls/Joystick/TooltipMover", "PlayerControls/JumpButton"})
        EXPECT_NE(p->find_child(path), nullptr) << path;
    // Parts of the guard alone. Comparing with guard also fails the plain player if it gains one
    // of them.
    for (const char* path : {"shootSound", "ypsSound", "succesShot", "PlayerControls/ShootButton", "Crosshair"})
        EXPECT_EQ(p->find_child(path) != nullptr, guard) << path;
    EXPECT_EQ(p->find_child("CameraRoot/CameraControls")->tag(), "CameraControls");
    EXPECT_NE(World().find_component<FloatingJoystickPlayer>(true), nullptr);
    EXPECT_NE(p->find_child("UpLiftProbe")->get_component<UpLift>(), nullptr);

    const auto* walker = p->get_component<AdvancedWalkerController>();
    ASSERT_NE(walker, nullptr);
    // The walker must steer by the CameraControls node itself, not by the Camera below it.
    EXPECT_EQ(walker->cameraTransform.get(), p->find_child("CameraRoot/CameraControls"));
    EXPECT_NE(walker->MyDynamicJoystickMover.get(), nullptr);
    EXPECT_NE(p->find_child("CameraRoot/CameraControls")->get_component<CameraController>()->TolmarCameraRotation.get(),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Template, Variant, ::testing::Bool());

TEST_F(SceneTest, SandboxHoldsItsObstaclesAndTheLedgeCanBeClimbed) {
    ASSERT_TRUE(World().load_scene_now("PlayerTest"));
    EXPECT_EQ(World().find_all_with_tag("Bot").size(), 3u);
    ASSERT_NE(World().find("NoClimbWall"), nullptr);
    EXPECT_EQ(World().find("NoClimbWall")->layer(), UpLift::NotClimbableLayer);
    engine::object& p = ThePlayer();
    EXPECT_NE(p.get_component<PlayerBasic>(), nullptr);
    // Gives the player time to come to rest, so that the climb is measured from a height of 0.
    Seconds(1.5f);
    EXPECT_NEAR(p.transform().position().y, 0, 0.02f) << "standing on the ground";

    // The key is never let go, so it counts as held through all 150 steps.
    engine::input_state::of(World()).key_down(engine::key_code::w);
    float highest = 0;
    for (int i = 0; i < 150; ++i) {
        Step();
        // The peak is kept because the walk goes on past the ledge, where the final height need
        // not be the ledge's. A peak from 2.25 to 2.75 passes.
        highest = std::max(highest, p.transform().position().y);
    }
    EXPECT_NEAR(highest, 2.5f, 0.25f) << "walked up onto the ledge";
    EXPECT_GT(p.transform().position().z, 14.0f) << "and on over it";
}

TEST_F(SceneTest, SandboxGivesTheGuardWhenTheGuardFlagIsSet) {
    // Has to be set before the load, since the scene chooses its player while it is being built.
    Player::PlayerIsSecurity = true;
    ASSERT_TRUE(World().load_scene_now("PlayerTest"));
    EXPECT_NE(ThePlayer().get_component<PlayerSecurity>(), nullptr);
}

}  // namespace
}  // namespace player_test
