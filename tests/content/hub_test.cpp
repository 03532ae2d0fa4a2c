// The hub "Main" as a player meets it: walking into an arch opens its mode behind the fader, the
// screen buttons open the same menus, the challenge menu leads back, and the signs speak the
// device's language.

#include <gtest/gtest.h>

#include "content/scenes/scenes.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

class HubTest : public ContentTest {
protected:
    void BootToHub(const char* language = "en") {
        Boot(language);  // through the hub to the challenge menu
        ASSERT_TRUE(engine::ui::click_by_name(*w, "HubButton"));
        Run(1.5f);
        ASSERT_EQ(w->active_scene_name(), content::hub_scene);
        Run(1.0f);  // the player's set-up
    }
    void Hold(engine::key_code key, float seconds) {
        engine::input_state& in = engine::input_state::of(*w);
        in.begin_frame();
        in.key_down(key);
        Run(seconds);
        in.begin_frame();
        in.key_up(key);
        Step();
    }
    std::string Sign(const char* arch) {
        engine::object* o = w->find(arch);
        engine::object* sign = o ? o->find_child("Sign") : nullptr;
        return sign ? sign->get_component<engine::world_text>()->text() : "<no sign>";
    }
};

TEST_F(HubTest, WalkingIntoTheChallengeArchOpensTheMenuOnceAndItsButtonLeadsBack) {
    BootToHub();
    engine::log_capture log;
    Hold(engine::key_code::w, 2.6f);  // 16 m ahead at walking speed
    EXPECT_TRUE(w->find("SoundController")->find_child("TeleportSound")->get_component<engine::audio_source>()->is_playing());
    EXPECT_EQ(CountNamed(*w, "ParticleStar(Clone)"), 1);
    Run(1.5f);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
    EXPECT_EQ(log.count("scene loaded: MenuMain"), 1);

    ASSERT_TRUE(engine::ui::click_by_name(*w, "HubButton"));
    Run(1.5f);
    EXPECT_EQ(w->active_scene_name(), content::hub_scene);
}

TEST_F(HubTest, TheScreenButtonsOpenTheChallengeMenuAndTheLevelSelect) {
    for (const auto& [button, scene] : {std::pair{"MenuMainButton", "MenuMain"},
                                        std::pair{"LevelsMenuButton", content::levels_menu_scene}}) {
        NewWorld();
        BootToHub();
        ASSERT_TRUE(engine::ui::click_by_name(*w, button));
        Run(1.5f);
        EXPECT_EQ(w->active_scene_name(), scene) << button;
    }
}

TEST_F(HubTest, ArchSignsShowTheDeviceLanguage) {
    const struct {
        const char* language;
        const char* challenge;
        const char* courses;
    } cases[] = {{"en", "Challenge run", "Obstacle courses"},
                 {"ru", "Испытание", "Полосы препятствий"},
                 {"tr", "Meydan okuma", "Engel parkurları"}};
    for (const auto& c : cases) {
        NewWorld();
        BootToHub(c.language);
        EXPECT_EQ(Sign("ChallengePortal"), c.challenge) << c.language;
        EXPECT_EQ(Sign("CoursesPortal"), c.courses) << c.language;
    }
}

}  // namespace
}  // namespace content_test
