// The in-level menu on a real level: it gives way to the round-end panel, which never stacks with it.

#include "platform/input/input_state.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class LevelMenu : public ContentTest {
protected:
    void Open(const char* scene, bool touch = false) {
        Boot("en", 0, touch);
        ASSERT_TRUE(w->load_scene_now(scene));
        w->run_for(8.0f, kFrame);  // past the intro
        player = w->find_with_tag("Player")->get_component<Player>();
        ASSERT_NE(player, nullptr);
    }
    bool Shown(const char* name, const char* child = nullptr) {
        engine::object* o = w->find(name);
        if (o && child) o = o->find_child(child);
        return o && o->active_in_hierarchy();
    }
    Player* player = nullptr;
};

TEST_F(LevelMenu, LosingWithTheMenuOpenLeavesOnlyTheRestartPanelAndTheMenuStaysShut) {
    Open("GreenRedLight");
    Press('c');
    ASSERT_TRUE(Shown("DemoMenuPanel"));

    player->ShowDieEffectGreenLight();
    w->run_for(1.0f, kFrame);
    EXPECT_TRUE(Shown("RestartBlock", "Panel"));
    EXPECT_FALSE(Shown("DemoMenuPanel")) << "the menu stacks with the restart panel";
    EXPECT_FALSE(Shown("WinBlock", "Panel"));
    EXPECT_EQ(engine::input_state::of(*w).lock_state, engine::cursor_lock::none) << "the panel's buttons need the cursor";

    Press('c');
    EXPECT_FALSE(Shown("DemoMenuPanel")) << "the menu key opens the menu over the restart panel";
    EXPECT_TRUE(Shown("RestartBlock", "Panel"));
}

}  // namespace
}  // namespace content_test
