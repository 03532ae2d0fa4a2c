// The real boot and menu scenes: boot opens the menu behind the fader, and the menu's buttons
// reach the run controller even though no level is built yet.

#include <gtest/gtest.h>

#include <memory>

#include "content/register.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "player/Player.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/MoneyController.h"
#include "shell/SceneManagerCustom.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

void ResetProcessState() {
    Player::_isMobile = false;
    Player::PlayerIsSecurity = false;
    GameControllerDravikGame::Instance.reset();
    GameControllerDravikGame::isSingleLevelMode = false;
    SceneManagerCustom::InstanceSceneManagerCustom.reset();
    Language::Instance.reset();
    MoneyController::Money = 0;
    MoneyController::MoneyTextStatic.reset();
    MoneyController::_moneyLoaded = false;
}

int CountNamed(const engine::world& w, const std::string& name) {
    int n = 0;
    w.visit(true, [&](const engine::object& o) {
        n += o.name() == name;
        return false;
    });
    return n;
}

class ShellScenesTest : public ::testing::Test {
protected:
    ShellScenesTest() : w(std::make_unique<engine::world>(1)) { ResetProcessState(); }
    ~ShellScenesTest() override {
        w.reset();
        ResetProcessState();
    }
    /// Boots with the device set to `language` and `coins` stored, and waits for the menu.
    void Boot(const char* language = "en", int coins = 0) {
        engine::device::of(*w).set_language_code(language);
        engine::preferences::of(*w).set_int("Money", coins);
        content::register_content(*w);
        ASSERT_TRUE(w->load_scene_now(content::boot_scene));
        w->run_for(2.0f, kFrame);
        ASSERT_EQ(w->active_scene_name(), "MenuMain");
    }
    engine::animator& Fader() { return *SceneManagerCustom::InstanceSceneManagerCustom->object().get_component<engine::animator>(); }
    std::string Caption(const char* path) {
        engine::object* canvas = w->find("Canvas");
        engine::object* label = canvas ? canvas->find_child(path) : nullptr;
        return label ? label->get_component<engine::ui::text>()->get() : "<missing " + std::string(path) + ">";
    }
    std::unique_ptr<engine::world> w;
};

TEST_F(ShellScenesTest, BootOpensTheMenuBehindTheFader) {
    content::register_content(*w);
    ASSERT_TRUE(w->load_scene_now(content::boot_scene));
    w->step(kFrame);
    ASSERT_TRUE(SceneManagerCustom::InstanceSceneManagerCustom);
    EXPECT_TRUE(Fader().consume_trigger("begin"));
    EXPECT_EQ(w->time().target_frame_rate(), 30);
    w->run_for(0.9f, kFrame);
    EXPECT_EQ(w->active_scene_name(), content::boot_scene);
    w->run_for(0.3f, kFrame);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
    EXPECT_TRUE(Fader().consume_trigger("close"));
    EXPECT_FALSE(SceneManagerCustom::InstanceSceneManagerCustom->IsTransitionRunning());
    for (const char* name : {"GameControllerDravikGame", "SceneManager", "Language"}) EXPECT_EQ(CountNamed(*w, name), 1) << name;
    EXPECT_EQ(GameControllerDravikGame::Instance->RandomLevels().size(), 3u);
}

TEST_F(ShellScenesTest, StartingARunAsksForTheFirstLevelWhichIsNotBuiltYet) {
    Boot();
    Fader().reset_trigger("begin");
    Fader().reset_trigger("close");
    engine::log_capture log;
    EXPECT_TRUE(engine::ui::click_by_name(*w, "StartNewGameButton"));
    EXPECT_TRUE(log.contains("GreenRedLight"));
    EXPECT_FALSE(Fader().trigger_set("begin"));
    w->run_for(2.0f, kFrame);
    EXPECT_EQ(w->active_scene_name(), "MenuMain");
    EXPECT_FALSE(Player::PlayerIsSecurity);

    EXPECT_TRUE(engine::ui::click_by_name(*w, "StartNewGameSecurityButton"));
    EXPECT_TRUE(Player::PlayerIsSecurity);
    EXPECT_EQ(GameControllerDravikGame::Instance->RandomLevels().size(), 2u);
}

TEST_F(ShellScenesTest, ModesPanelOffersTheFiveLevelsAlone) {
    Boot();
    EXPECT_FALSE(engine::ui::click_by_name(*w, "SingleRoomsButton")) << "the modes panel starts hidden";
    ASSERT_TRUE(engine::ui::click_by_name(*w, "ModesButton"));
    EXPECT_FALSE(w->find("Canvas")->find_child("MenuPanel")->active_self());
    w->step(kFrame);
    engine::log_capture log;
    for (const char* level : {"GreenRedLight", "CyclesTests", "CookieGame", "Rooms", "GlassesPlatforms"}) {
        EXPECT_TRUE(engine::ui::click_by_name(*w, std::string("Single") + level + "Button")) << level;
        EXPECT_TRUE(log.contains(level)) << level;
    }
    EXPECT_TRUE(GameControllerDravikGame::isSingleLevelMode);
    ASSERT_TRUE(engine::ui::click_by_name(*w, "BackButton"));
    EXPECT_TRUE(w->find("Canvas")->find_child("MenuPanel")->active_self());
    EXPECT_FALSE(w->find("Canvas")->find_child("ModesPanel")->active_self());
}

TEST_F(ShellScenesTest, MenuShowsTheStoredCoinsAndTheDeviceLanguage) {
    struct Case {
        const char* code;
        const char* play;
        const char* back;
    };
    for (const Case& c : {Case{"en", "Play as contestant", "Back"}, Case{"ru", "Играть за участника", "Назад"},
                          Case{"tr", "Yarışmacı olarak oyna", "Geri"}}) {
        w = std::make_unique<engine::world>(1);
        ResetProcessState();
        Boot(c.code, 73);
        ASSERT_TRUE(engine::ui::click_by_name(*w, "ModesButton"));  // its labels start when it opens
        w->run_for(0.2f, kFrame);
        EXPECT_EQ(Caption("MoneyText"), "73");
        EXPECT_EQ(Caption("MenuPanel/StartNewGameButton/Text"), c.play) << c.code;
        EXPECT_EQ(Caption("ModesPanel/BackButton/Text"), c.back) << c.code;
    }
}

}  // namespace
