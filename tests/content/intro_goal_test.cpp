// Every challenge level says its goal while its intro plays, in the mode it is played in, and
// the line goes with the intro.

#include "platform/ui/text.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class IntroGoalTest : public ContentTest {};

TEST_F(IntroGoalTest, EachLevelShowsTheGoalOfItsModeDuringTheIntroOnly) {
    for (bool guard : {false, true})
        for (const char* scene : {"GreenRedLight", "Rooms", "CyclesTests", "CookieGame", "GlassesPlatforms"}) {
            if (guard && std::string(scene) == "CookieGame") continue;  // no guard mode there
            NewWorld();
            Player::PlayerIsSecurity = guard;
            ASSERT_TRUE(w->load_scene_now(scene));
            Run(1.0f);
            const engine::object* shown = w->find(guard ? "IntroGuardGoal" : "IntroGoal");
            ASSERT_NE(shown, nullptr) << scene << (guard ? " as the guard" : "");
            const auto* label = shown->get_component<engine::ui::text>();
            ASSERT_NE(label, nullptr);
            EXPECT_GT(label->get().size(), 20u) << scene;
            EXPECT_EQ(w->find(guard ? "IntroGoal" : "IntroGuardGoal"), nullptr) << scene;
            Run(4.0f);
            EXPECT_EQ(w->find("IntroGoalPlate"), nullptr) << scene << ": the goal outlives the intro";
        }
}

}  // namespace
}  // namespace content_test
