// The process-wide player flags: the touch-device test and its cursor release.

#include "platform/device/device.h"
#include "platform/input/input_state.h"
#include "player/Player.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// There is no SetUp here, so a test must call NewWorld() itself before it touches `w`.
class PlayerFlagsTest : public ShellTest {};

TEST_F(PlayerFlagsTest, TouchDeviceSetsMobileAndFreesTheCursor) {
    for (bool touch : {false, true}) {
        NewWorld();
        engine::device::of(*w).set_touch(touch);
        // Locked beforehand, so that a release on touch and an untouched lock on a PC give
        // different results.
        engine::input_state::of(*w).lock_state = engine::cursor_lock::locked;
        EXPECT_FALSE(Player::_isMobile) << "before any Player";

        w->create_object("Player").add_component<Player>();
        // Checked without a Step(), so the flag has to be set while the component is being added,
        // not in a later frame.
        EXPECT_EQ(Player::_isMobile, touch);
        EXPECT_EQ(engine::input_state::of(*w).lock_state, touch ? engine::cursor_lock::none : engine::cursor_lock::locked);
        EXPECT_FALSE(Player::PlayerIsSecurity);
    }
}

TEST_F(PlayerFlagsTest, FlagsOutliveSceneLoads) {
    NewWorld();
    engine::device::of(*w).set_touch(true);
    w->register_scene("A", [](engine::world& s) { s.create_object("Player").add_component<Player>(); });
    w->register_scene("B", [](engine::world&) {});
    ASSERT_TRUE(w->load_scene_now("A"));
    // Scene "B" has no Player to set the flags again, so what is read after the second load can
    // only be what the statics kept.
    Player::PlayerIsSecurity = true;
    ASSERT_TRUE(w->load_scene_now("B"));
    EXPECT_TRUE(Player::_isMobile);
    EXPECT_TRUE(Player::PlayerIsSecurity);
}

}  // namespace
}  // namespace shell_test
