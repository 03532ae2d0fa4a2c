// A walk-in portal in a real scene: the player walks into its trigger volume and the fade loader
// takes the game to the portal's scene; a bot that walks in takes no one anywhere.

#include "content/templates/templates.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/physics/primitive_colliders.h"
#include "shell/StartLevel.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class PortalScene : public ContentTest {
protected:
    /// The sandbox with a portal to "MenuMain" standing across the player's way forward.
    StartLevel& SandboxWithPortal() {
        EXPECT_TRUE(w->load_scene_now("PlayerTest"));
        engine::object& portal = w->create_object("Portal");
        portal.transform().set_position({0, 1, 5});
        auto& volume = portal.add_component<engine::box_collider>();
        volume.is_trigger = true;
        volume.size = {4, 2, 1};
        auto& level = portal.add_component<StartLevel>();
        level.SceneName = "MenuMain";
        Step(30);
        return level;
    }
};

TEST_F(PortalScene, ThePlayerWalkingInOpensTheLevelOnce) {
    SandboxWithPortal();
    engine::log_capture log;
    engine::input_state::of(*w).key_down(engine::key_code::w);
    for (int i = 0; i < 150 && w->active_scene_name() == "PlayerTest"; ++i) Step();
    engine::input_state::of(*w).key_up(engine::key_code::w);
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
    EXPECT_EQ(log.count("scene loaded: MenuMain"), 1);
}

TEST_F(PortalScene, ABotPushedThroughIsNotThePlayer) {
    SandboxWithPortal();
    engine::object* bot = w->find_with_tag("Bot");
    ASSERT_NE(bot, nullptr);
    bot->transform().set_position({0, 0.2f, 5});
    Step(60);
    EXPECT_EQ(w->active_scene_name(), "PlayerTest");
}

}  // namespace
}  // namespace content_test
