// The cursor in the real levels on desktop: the in-level menu frees and shows it, clicks on the
// UI never lock it, closing the menu gives the lock back; a restart with a station open starts
// the level with the cursor unforced.

#include "platform/input/input_state.h"
#include "shell/DemoMenu.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

constexpr int kMenuKey = 99;  // C

class LevelCursor : public ContentTest {
protected:
    engine::input_state& In() { return engine::input_state::of(*w); }
    void Open(const char* level) {
        Boot();
        ASSERT_TRUE(w->load_scene_now(level));
        Run(8.0f);
    }
    /// A left click at a window position.
    void ClickAt(engine::vec2 at) {
        In().begin_frame();
        In().set_mouse_position(at);
        In().mouse_button_down(0);
        Step();
        In().begin_frame();
        In().mouse_button_up(0);
        Step();
    }
    void ExpectLocked(bool locked) {
        EXPECT_EQ(In().lock_state, locked ? engine::cursor_lock::locked : engine::cursor_lock::none);
        EXPECT_EQ(In().cursor_visible, !locked);
    }
};

TEST_F(LevelCursor, TheMenuFreesTheCursorUntilItCloses) {
    Open("GreenRedLight");
    ExpectLocked(true);

    Press(kMenuKey);
    ASSERT_TRUE(FindAny(*w, "DemoMenuPanel")->active_self());
    ExpectLocked(false);
    Tap("ShadowsToggle");  // a control on the panel
    ExpectLocked(false);
    ClickAt({20, 20});  // the dimmed screen round the panel
    ExpectLocked(false);

    Press(kMenuKey);
    ExpectLocked(true);
}

TEST_F(LevelCursor, ARestartWithAStationOpenLeavesTheCursorUnforced) {
    Open("CyclesTests");
    engine::object* player = w->find_with_tag("Player");
    engine::object* trigger = w->find("TriggerTest1");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(trigger, nullptr);
    player->transform().set_position(trigger->transform().position() - engine::vec3{0, 1.4f, 0});
    Step(5);
    ASSERT_TRUE(DemoMenu::ForceNotHideCursor) << "the memory station did not open";

    ASSERT_TRUE(w->load_scene_now("CyclesTests"));  // the menu's restart
    Run(8.0f);
    EXPECT_FALSE(DemoMenu::ForceNotHideCursor);
    In().lock_state = engine::cursor_lock::none;
    ClickAt({640, 360});
    EXPECT_EQ(In().lock_state, engine::cursor_lock::locked) << "a click in the level locks the cursor again";
}

}  // namespace
}  // namespace content_test
