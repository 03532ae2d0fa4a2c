// The round intro: both player objects hidden while it plays, the trigger of the level, and what
// its end does by level and by mode; and the intro that the level scenes build, which ends by
// itself and hands the view over to the player's camera.

#include <string>
#include <vector>

#include "challenge/cycle_tests/CycleTestLevelController.h"
#include "challenge/glass_bridge/BotGlassesLevel.h"
#include "challenge/glass_bridge/GlassesLevelController.h"
#include "challenge/glass_bridge/GlassesLevelPlatform.h"
#include "challenge/intro/BeginRoundCutScene.h"
#include "content/templates/player_template.h"
#include "content/templates/round_intro.h"
#include "platform/anim/animation_events.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/camera.h"
#include "player/Player.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

constexpr const char* kTriggers[] = {"greenLight", "rooms", "glasses", "cycles", "cookie"};

struct Flags {
    bool greenLight = false, rooms = false, glasses = false, cycles = false, cookie = false;
};

class IntroTest : public ChallengeTest {
protected:
    /// A level with the two player objects (or only the contestant), an intro with `flags` whose
    /// animator has no clips (the test sends the end event), the "triggerEnterSound" object, and
    /// a glass bridge of one pair of panes with one bot.
    void Make(Flags flags, bool guardMode = false, bool withGuard = true) {
        Player::PlayerIsSecurity = guardMode;
        Build([&](engine::world& s) {
            AddFloor(s);
            contestant = &AddContestant(s, vec3{0, 0, 0});
            if (withGuard) guard = &AddGuardPlayer(s, vec3{5, 0, 0});
            sound = &s.create_object("triggerEnterSound").add_component<engine::audio_source>(TestClip(1.0f));
            AddBridge(s);
            if (flags.cycles) AddCycleLevel(s);
            engine::object& o = s.create_object("Intro");
            animator = &o.add_component<engine::animator>();
            intro = &o.add_component<BeginRoundCutScene>();
            intro->isGreenLight = flags.greenLight;
            intro->isRooms = flags.rooms;
            intro->isGlasses = flags.glasses;
            intro->isCycles = flags.cycles;
            intro->isCookie = flags.cookie;
        });
        Step();
    }
    void AddBridge(engine::world& s) {
        auto& bridge = s.create_object("GlassesLevelController").add_component<GlassesLevelController>();
        MyStruct pair;
        for (float x : {-1.0f, 1.0f}) {
            engine::object& pane = s.create_object("Glass");
            pane.transform().set_position(vec3{x, 0, 12});
            (x < 0 ? pair.platform1 : pair.platform2) = &pane.add_component<GlassesLevelPlatform>();
        }
        bridge.PlatformsPairs = {pair};
        engine::object& bot = s.create_object("Bot");
        bot.transform().set_position(vec3{0, 0, 6});
        bot.add_component<engine::nav_agent>().set_radius(0.4f);
        bot.add_component<engine::animator>();
        tester = &bot.add_component<BotGlassesLevel>();
    }
    /// A cycle-test controller with its first two station triggers.
    void AddCycleLevel(engine::world& s) {
        cycleLevel = &s.create_object("CycleTestLevelController").add_component<CycleTestLevelController>();
        cycleLevel->TriggerTest1 = &s.create_object("Trigger1");
        cycleLevel->TriggerTest2 = &s.create_object("Trigger2");
    }
    /// The bridge has sent its bot to test a pane.
    bool TesterSent() const { return tester->IsBotCheckPlatform; }
    /// The clip's end event, sent by name as the animator sends it.
    void EndIntro() {
        engine::animation_event e;
        e.function = "BeginCutSceneEnd";
        ASSERT_TRUE(intro->object().get_component<engine::animation_events>()->dispatch(e));
        Step();
    }
    std::vector<std::string> FiredTriggers() const {
        std::vector<std::string> fired;
        for (const char* t : kTriggers)
            if (animator->trigger_set(t)) fired.emplace_back(t);
        return fired;
    }
    bool ContestantShown() const { return contestant->active_self(); }
    bool GuardShown() const { return guard && guard->active_self(); }

    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;
    engine::audio_source* sound = nullptr;
    engine::animator* animator = nullptr;
    BeginRoundCutScene* intro = nullptr;
    BotGlassesLevel* tester = nullptr;
    CycleTestLevelController* cycleLevel = nullptr;
};

TEST_F(IntroTest, StartHidesBothPlayersAndFiresTheFirstFlagsTrigger) {
    struct Case {
        Flags flags;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {{.greenLight = true}, {"greenLight"}},
        {{.rooms = true}, {"rooms"}},
        {{.glasses = true}, {"glasses"}},
        {{.cycles = true}, {"cycles"}},
        {{.cookie = true}, {"cookie"}},
        {{.greenLight = true, .glasses = true}, {"greenLight"}},
        {{.rooms = true, .cookie = true}, {"rooms"}},
        {{.cycles = true, .cookie = true}, {"cycles"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Make(c.flags);
        SCOPED_TRACE(c.fired.empty() ? std::string("no flag") : c.fired.front());
        EXPECT_EQ(FiredTriggers(), c.fired);
        EXPECT_FALSE(ContestantShown());
        EXPECT_FALSE(GuardShown());
        EXPECT_TRUE(intro->object().active_self());
        EXPECT_FALSE(sound->is_playing());
        EXPECT_FALSE(TesterSent());
    }
}

TEST_F(IntroTest, EndHidesTheIntroAndShowsThePlayerOfTheMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.rooms = true}, guardMode);
        EndIntro();
        EXPECT_FALSE(intro->object().active_self());
        EXPECT_EQ(ContestantShown(), !guardMode);
        EXPECT_EQ(GuardShown(), guardMode);
    }
}

TEST_F(IntroTest, SceneWithoutGuardShowsTheContestantInEitherMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.greenLight = true}, guardMode, /*withGuard=*/false);
        EXPECT_FALSE(intro->PlayerSecurity);
        EXPECT_FALSE(ContestantShown());
        EXPECT_NO_FATAL_FAILURE(EndIntro());
        EXPECT_TRUE(ContestantShown());
        EXPECT_TRUE(sound->is_playing());
    }
}

TEST_F(IntroTest, GreenLightPlaysTheEnterSoundOnlyAtTheEnd) {
    Make({.greenLight = true});
    ASSERT_EQ(intro->triggerEnterSound.get(), sound);
    Run(1);
    EXPECT_FALSE(sound->is_playing());
    EndIntro();
    EXPECT_TRUE(sound->is_playing());
    EXPECT_TRUE(ContestantShown());
}

TEST_F(IntroTest, GlassBridgeSendsItsFirstTesterAtTheEnd) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.glasses = true}, guardMode);
        Run(1);
        EXPECT_FALSE(TesterSent());
        EndIntro();
        EXPECT_TRUE(TesterSent());
        EXPECT_TRUE(tester->agent->has_path() || tester->agent->remaining_distance() > 0);
        EXPECT_EQ(GuardShown(), guardMode);
    }
}

TEST_F(IntroTest, CookieHidesBothPlayersAgainInEitherMode) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make({.cookie = true}, guardMode);
        EndIntro();
        EXPECT_FALSE(ContestantShown());
        EXPECT_FALSE(GuardShown());
        EXPECT_FALSE(intro->object().active_self());
    }
}

// The end acts by its own order (cycles, glasses, green light, cookie), not by the order of the
// triggers.
TEST_F(IntroTest, EndWithTwoFlagsActsByTheFirstInItsOwnOrder) {
    Make({.greenLight = true, .cookie = true});
    EndIntro();
    EXPECT_TRUE(sound->is_playing());
    EXPECT_TRUE(ContestantShown());

    Make({.greenLight = true, .glasses = true});
    EXPECT_EQ(FiredTriggers(), std::vector<std::string>{"greenLight"});
    EXPECT_FALSE(intro->triggerEnterSound);
    EndIntro();
    EXPECT_TRUE(TesterSent());
    EXPECT_FALSE(sound->is_playing());
    EXPECT_TRUE(ContestantShown());
}

// The cycle-test level's set-up runs at its start and once more when the intro ends; cycles
// come first in the end's order, before the glass bridge.
TEST_F(IntroTest, CycleTestsRunTheControllerSetUpAgainAtTheEnd) {
    for (bool withGlasses : {false, true}) {
        SCOPED_TRACE(withGlasses ? "cycles and glasses" : "cycles");
        Make({.glasses = withGlasses, .cycles = true});
        EXPECT_EQ(intro->CycleTestLevelController.get(), &cycleLevel->object());
        EXPECT_FALSE(intro->_GlassesLevelController);
        cycleLevel->setTriggerTest(2);
        Run(1);
        EXPECT_FALSE(cycleLevel->TriggerTest1->active_self());
        EndIntro();
        EXPECT_TRUE(cycleLevel->TriggerTest1->active_self());
        EXPECT_FALSE(cycleLevel->TriggerTest2->active_self());
        EXPECT_FALSE(TesterSent());
        EXPECT_TRUE(ContestantShown());
    }
}

// The intro the level scenes build: its clip plays on the trigger, ends itself with its event,
// and its camera is the one seen until then.
class BuiltIntroTest : public ChallengeTest {
protected:
    void Make(content::RoundIntroLevel level, bool guardMode) {
        Player::PlayerIsSecurity = guardMode;
        Build([&](engine::world& s) {
            AddFloor(s);
            content::register_player_templates(s);
            contestant = s.instantiate(content::player_template, vec3{0, 0, 0}, engine::quat_identity);
            guard = s.instantiate(content::player_security_template, vec3{4, 0, 0}, engine::quat_identity);
            intro = &content::AddRoundIntro(s, level, vec3{0, 0, 10});
        });
        ASSERT_NE(contestant, nullptr);
        ASSERT_NE(guard, nullptr);
    }
    engine::object* CameraObject() const {
        engine::camera* cam = engine::camera::current(*w);
        return cam ? &cam->object() : nullptr;
    }
    static bool Within(const engine::object* o, const engine::object* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }

    engine::object* contestant = nullptr;
    engine::object* guard = nullptr;
    engine::object* intro = nullptr;
};

TEST_F(BuiltIntroTest, EndsByItselfAfterItsClipAndHandsTheViewToThePlayer) {
    for (bool guardMode : {false, true}) {
        SCOPED_TRACE(guardMode ? "guard mode" : "contestant mode");
        Make(content::RoundIntroLevel::Rooms, guardMode);
        engine::object* introCamera = intro->find_child("IntroCamera");
        ASSERT_NE(introCamera, nullptr);
        const vec3 startPose = introCamera->transform().position();

        Run(content::round_intro_seconds - 0.2f);
        EXPECT_TRUE(intro->active_self());
        EXPECT_FALSE(contestant->active_self());
        EXPECT_FALSE(guard->active_self());
        EXPECT_EQ(CameraObject(), introCamera);
        EXPECT_GT(engine::distance(introCamera->transform().position(), startPose), 1.0f);
        // The title over the focus stays in view, near the middle.
        const vec3 title = intro->find_child("IntroTitle")->transform().position();
        const vec3 onScreen = introCamera->get_component<engine::camera>()->world_to_screen_point(title, 1280, 720);
        EXPECT_GT(onScreen.z, 0);
        EXPECT_NEAR(onScreen.x, 640, 200);
        EXPECT_NEAR(onScreen.y, 360, 200);

        Run(0.4f);
        EXPECT_FALSE(intro->active_self());
        engine::object* shown = guardMode ? guard : contestant;
        engine::object* hidden = guardMode ? contestant : guard;
        EXPECT_TRUE(shown->active_self());
        EXPECT_FALSE(hidden->active_self());
        EXPECT_TRUE(Within(CameraObject(), shown));
    }
}

// Each level's flag fires a trigger that the built animator answers, so every intro ends.
TEST_F(BuiltIntroTest, EveryLevelsIntroEndsAndShowsWhatThatLevelShows) {
    using L = content::RoundIntroLevel;
    for (L level : {L::GreenLight, L::Rooms, L::Glasses, L::Cycles, L::Cookie}) {
        SCOPED_TRACE(content::RoundIntroTrigger(level));
        Make(level, false);
        Run(content::round_intro_seconds + 0.2f);
        EXPECT_FALSE(intro->active_self());
        EXPECT_EQ(contestant->active_self(), level != L::Cookie);
        EXPECT_FALSE(guard->active_self());
    }
}

}  // namespace
}  // namespace challenge_test
