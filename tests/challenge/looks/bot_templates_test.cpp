// The bot templates: what the levels look up on an instantiated bot, the contestant animator's
// clips and triggers, the guard's shot through its own clip, and bots that differ in looks.

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "challenge/bots/BotAnimations.h"
#include "challenge/bots/BotCommon.h"
#include "challenge/bots/BotRandomSkin.h"
#include "challenge/bots/BotSecurity.h"
#include "challenge/bots/RandomBotSkinDravikGame.h"
#include "challenge/red_light/BatController.h"
#include "challenge/red_light/BotController.h"
#include "challenge/red_light/RedLightController.h"
#include "content/models/bot_animator.h"
#include "content/models/humanoid_rig.h"
#include "content/templates/bot_templates.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_text.h"
#include "tests/challenge/challenge_fixture.h"

namespace challenge_test {
namespace {

using engine::vec3;

// Registers the templates on each call, so a test may call this several times in one build, as
// ContestantsDifferInLooks does for its eight bots.
engine::object& Bot(engine::world& s, const char* name, vec3 at = vec3{0}) {
    content::register_bot_templates(s);
    engine::object* o = s.instantiate(name, at, engine::quat_identity);
    EXPECT_NE(o, nullptr);
    return *o;
}

// The path goes into the failure message, so a part that was renamed or moved in a template is
// reported by name.
engine::object& Child(const engine::object& o, const char* path) {
    engine::object* c = o.find_child(path);
    EXPECT_NE(c, nullptr) << path;
    return *c;
}

// The visible head, its hat and hair colour: what tells two contestants apart.
std::string LookOf(const engine::object& model) {
    // Only heads that are on show contribute, so a colour or hat left on a hidden head cannot make
    // two equal-looking bots count as different.
    std::string look;
    for (const char* head : {"DefaultHead", "ForHatHead", "WomanHead", "ChangeColorHead"}) {
        const engine::object* h = model.find_child(std::string(content::models::joints::head) + "/" + head);
        // A head that is absent or hidden adds nothing, so an empty result means that no head is
        // on show, which ContestantsDifferInLooks checks for.
        if (!h || !h->active_self()) continue;
        look += head;
        // Starts at 1 because child 0 is the part whose colour is read below; the other children
        // count only while they are active.
        for (std::size_t i = 1; i < h->child_count(); ++i)
            if (h->child(i)->active_self()) look += "+" + h->child(i)->name();
        if (h->child_count() > 0)
            if (auto* r = h->child(0)->get_component<engine::mesh_renderer>()) {
                const engine::vec4 c = r->shared_material()->color();
                // to_string writes six decimals, so {0.1, 0.2, 0.3} is appended as "
                // 0.1000000.2000000.300000", and colours that agree to six decimals give the same
                // look.
                look += " " + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
            }
    }
    return look;
}

class BotTemplatesTest : public ChallengeTest {};

// Links are compared by identity with the components found on this very bot, so a template that
// wires a field to some other object fails even though the field is not null.
TEST_F(BotTemplatesTest, RedLightBotCarriesWhatTheLevelLooksUp) {
    engine::object* bot = nullptr;
    engine::object* finish = nullptr;
    Build([&](engine::world& s) {
        AddFloor(s);
        finish = &AddFinish(s);
        bot = &Bot(s, content::red_light_bot_template, vec3{0, 0, 5});
        // Set inside the build, before the first Step, because targetPosition is expected to hold
        // this finish right after that Step.
        bot->get_component<BotController>()->FinishObject = finish;
    });
    Step();
    EXPECT_NE(bot->name().find("Bot"), std::string::npos);
    // ASSERT rather than EXPECT, because the component is dereferenced further down and a null
    // here would crash the test instead of failing it.
    ASSERT_NE(bot->get_component<BotCommon>(), nullptr);
    auto* controller = bot->get_component<BotController>();
    ASSERT_NE(controller, nullptr);
    // A standing bot is kinematic; the bat tests read the same flag switched off, together with a
    // disabled agent, as knocked over.
    EXPECT_TRUE(bot->get_component<engine::rigid_body>()->is_kinematic);
    EXPECT_FALSE(bot->get_component<engine::box_collider>()->is_trigger);
    EXPECT_EQ(controller->agent.get(), bot->get_component<engine::nav_agent>());
    EXPECT_EQ(controller->targetPosition.get(), finish);

    engine::object& model = Child(*bot, "Model");
    auto* animator = model.get_component<engine::animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(controller->BotAnimator.get(), animator);
    EXPECT_EQ(bot->get_component<BotCommon>()->_animator.get(), animator);
    // Parameters are found by name, so a misspelt one would otherwise show up only as a clip that
    // never plays. ContestantAnimatorTest drives most of these to their clips.
    for (const char* p : {"walk", "idle", "jump", "die", "DieBot", "DropTrigger", "BatTrigger", "RunBot"})
        EXPECT_NE(animator->controller()->find_parameter(p), nullptr) << p;

    auto* outline = model.get_component<engine::outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->enabled());
    EXPECT_NE(model.get_component<RandomBotSkinDravikGame>(), nullptr);
    EXPECT_EQ(model.get_component<BotRandomSkin>(), nullptr) << "contestants wear the uniform";
    for (const char* sound : {"stepSound", "jumpSound"}) {
        auto* source = Child(*bot, sound).get_component<engine::audio_source>();
        ASSERT_NE(source, nullptr) << sound;
        EXPECT_NE(source->clip(), nullptr) << sound;
    }

    auto* bat = Child(*bot, "Bat").get_component<BatController>();
    ASSERT_NE(bat, nullptr);
    EXPECT_TRUE(bat->isBot);
    EXPECT_EQ(bat->BotControllerScript.get(), controller);
    EXPECT_EQ(bat->animator.get(), animator);
    EXPECT_EQ(controller->BatController.get(), bat);
    ASSERT_NE(bat->BatMeshModel.get(), nullptr);
    EXPECT_FALSE(bat->BatMeshModel->active_self()) << "no bat until one is picked up";

    // The number patches show the bot's number.
    const auto labels = model.get_components_in_children<engine::world_text>();
    // The exact count matters for the loop below: with no labels it would run zero times and pass
    // without comparing anything.
    ASSERT_EQ(labels.size(), 2u);
    const int number = bot->get_component<BotCommon>()->BotNumber;
    // Compares numbers and not text, so a padded "007" matches 7. A label that does not start with
    // a number makes stoi throw, which fails the test.
    for (auto* label : labels) EXPECT_EQ(std::stoi(label->text()), number);
}

TEST_F(BotTemplatesTest, RedLightBotRunsToTheFinishInGreenLight) {
    engine::object* bot = nullptr;
    RedLightController* level = nullptr;
    Build([&](engine::world& s) {
        AddFloor(s);
        level = &AddLevel(s);
        engine::object& finish = AddFinish(s);
        bot = &Bot(s, content::red_light_bot_template, vec3{0, 0, 5});
        bot->get_component<BotController>()->FinishObject = &finish;
    });
    Step();
    ForceGreenLight(*level);
    Run(2);
    // The bot starts at x = 0 and has two seconds, so it must average more than 1.5 units per
    // second towards the finish.
    EXPECT_GT(bot->transform().position().x, 3);
    auto* animator = bot->find_child("Model")->get_component<engine::animator>();
    EXPECT_EQ(animator->current_clip_name(), content::models::bot_clips::run);
    ForceRedLight(*level);
    Run(1);
    // A bot may fail during the red light, and a failed one need not stand idle, so the clip is
    // checked only for a bot that is still in the game.
    if (!bot->get_component<BotCommon>()->BotFailed) {
        EXPECT_EQ(animator->current_clip_name(), "idle.001");
    }
}

// Tests the figure's animator by itself: the fixture adds no level and no BotController, so the
// clip changes only through the parameters a test sets or when a clip runs out.
class ContestantAnimatorTest : public ChallengeTest {
protected:
    engine::animator* animator = nullptr;
    // The Step after the build gets the animator going, so that a test can read the starting clip,
    // "idle.001", straight away.
    void SetUp() override {
        Build([&](engine::world& s) {
            engine::object& bot = s.create_object("Bot");
            animator = content::AddContestantFigure(s, bot).get_component<engine::animator>();
        });
        Step();
    }
    /// Fires `trigger` every frame until `clip` plays, as the glass-bridge bot does.
    bool DriveTo(const char* trigger, const std::string& clip) {
        // The clip is checked before the trigger is set, so a clip that already plays returns true
        // without firing. Triggers set while a fade is under way may still be pending on return,
        // and that leftover is what the first test below looks for.
        for (int frame = 0; frame < 60; ++frame) {
            if (Clip() == clip) return true;
            animator->set_trigger(trigger);
            Step();
        }
        return false;
    }
    std::string Clip() const { return animator->current_clip_name(); }
    /// Steps until `clip` plays, for at most one second.
    bool Reaches(const std::string& clip) {
        // Sets no trigger itself, so it also suits clips that must follow on their own, such as
        // the walk after a jump.
        return RunUntil([&] { return Clip() == clip; }, 1.0f);
    }
};

TEST_F(ContestantAnimatorTest, GlassBridgeTriggersReachTheirClipsAndLeaveNothingBehind) {
    EXPECT_EQ(Clip(), "idle.001");
    // Each step starts from the clip the one before it reached, so a failure ends the test instead
    // of causing a string of misleading ones.
    ASSERT_TRUE(DriveTo("walk", "walk.002"));
    ASSERT_TRUE(DriveTo("idle", "idle.001"));
    // A "walk" fired during the fade into Walk must not pull the bot out of Idle later.
    Step(20);
    EXPECT_EQ(Clip(), "idle.001");
    ASSERT_TRUE(DriveTo("walk", "walk.002"));
    // Fired once, unlike in DriveTo, so the return to the walk has to come from the jump ending
    // and not from another trigger.
    animator->set_trigger("jump");
    ASSERT_TRUE(Reaches("jump.001"));
    EXPECT_TRUE(Reaches("walk.002")) << "a jump lands back in the walk";
}

TEST_F(ContestantAnimatorTest, RedLightParametersReachTheirClips) {
    struct Case {
        const char* name;
        std::function<void(engine::animator&)> act;
        std::string clip;
    };
    // The cases share one animator and run in this order, each starting from the clip the last one
    // reached. "stop" undoes "run", "back up" sets nothing and waits for the fall to end by
    // itself, and the death comes last because no clip follows it.
    const std::vector<Case> cases = {
        {"run", [](engine::animator& a) { a.set_bool("RunBot", true); }, "run"},
        {"stop", [](engine::animator& a) { a.set_bool("RunBot", false); }, "idle.001"},
        {"swing", [](engine::animator& a) { a.set_trigger("BatTrigger"); }, "attack"},
        {"knocked over", [](engine::animator& a) { a.set_trigger("DropTrigger"); }, "hit"},
        {"back up", [](engine::animator&) {}, "idle.001"},
        {"red-light death", [](engine::animator& a) { a.set_trigger("DieBot"); }, "die"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*animator);
        EXPECT_TRUE(Reaches(c.clip)) << "playing " << Clip();
    }
    // Dead stays dead, whatever the level still fires.
    animator->set_trigger("walk");
    animator->set_bool("RunBot", true);
    // Thirty frames give a wrongly allowed transition time to finish, so the check does not pass
    // merely because a fade has just begun.
    Step(30);
    EXPECT_EQ(Clip(), "die");
}

TEST_F(BotTemplatesTest, GuardBotShootsThroughItsOwnClip) {
    engine::object* guard = nullptr;
    engine::object* victim = nullptr;
    Build([&](engine::world& s) {
        // The guard stands at the origin and the victim ten units away along z.
        guard = &Bot(s, content::guard_bot_template, vec3{0, 0, 0});
        victim = &AddCommonBot(s, vec3{0, 0, 10});
    });
    Step();
    EXPECT_NE(guard->name().find("Bot"), std::string::npos);
    auto* security = guard->get_component<BotSecurity>();
    ASSERT_NE(security, nullptr);
    engine::object& model = Child(*guard, "Model");
    EXPECT_NE(model.get_component<BotAnimations>(), nullptr);
    EXPECT_EQ(security->_animator.get(), model.get_component<engine::animator>());
    ASSERT_NE(security->MuzzleEffect.get(), nullptr);
    EXPECT_EQ(security->MuzzleEffect->object().name(), "MuzzleFlash");
    ASSERT_NE(security->ShootSound.get(), nullptr);
    EXPECT_NE(security->ShootSound->clip(), nullptr);
    // The model faces the way the guard's object points away from.
    EXPECT_LT(engine::angle(model.transform().forward(), -guard->transform().forward()), 1.0f);

    // The victim is named twice, by its BotCommon here and by its object in the call below; the
    // field is filled first so that it is in place when the shot starts.
    security->FailedBot = victim->get_component<BotCommon>();
    security->InitShootToPoint(victim);
    // Waiting is bounded: up to 3.5 seconds for the kill and then 1.5 for the end of the shot. A
    // clip without its events therefore fails the test instead of hanging it.
    ASSERT_TRUE(RunUntil([&] { return victim->get_component<BotCommon>()->isDie; }, 3.5f))
        << "the shot clip's first event kills the victim";
    EXPECT_TRUE(RunUntil([&] { return !security->ShootActive; }, 1.5f)) << "its last event ends the shot";
    Step(15);
    // Fifteen frames let the animator leave the shot clip. The guard's idle clip is "idle", while
    // the contestants' is "idle.001".
    EXPECT_EQ(model.get_component<engine::animator>()->current_clip_name(), "idle");
}

TEST_F(BotTemplatesTest, ContestantsDifferInLooks) {
    std::vector<engine::object*> bots;
    Build([&](engine::world& s) {
        for (int i = 0; i < 8; ++i) bots.push_back(&Bot(s, content::red_light_bot_template, vec3{2.0f * i, 0, 0}));
    });
    Step();
    std::set<std::string> looks;
    for (auto* b : bots) {
        const std::string look = LookOf(Child(*b, "Model"));
        EXPECT_FALSE(look.empty()) << "one head on show";
        looks.insert(look);
    }
    // The set merges equal looks, so this leaves room for chance repeats: eight bots with five
    // different looks pass, with four they fail.
    EXPECT_GT(looks.size(), 4u);
}

TEST_F(BotTemplatesTest, RandomItemsOnAFigureShowOneCapAndOneWingAtATime) {
    engine::object* bot = nullptr;
    Build([&](engine::world& s) {
        // Put together by hand because the red-light template carries no BotRandomSkin, as the
        // first test checks.
        bot = &s.create_object("Bot");
        content::AddRandomSkinItems(s, content::AddContestantFigure(s, *bot));
    });
    Step();
    engine::object& model = Child(*bot, "Model");
    auto* skin = model.get_component<BotRandomSkin>();
    ASSERT_NE(skin, nullptr);
    for (int round = 0; round < 6; ++round) {
        // Switching the model off and on makes a new pick. The previous cap and wing must be
        // hidden in the process, or a later round would count two.
        model.set_active(false);
        model.set_active(true);
        int caps = 0, wings = 0;
        for (auto* c : skin->CapsArr->children()) caps += c->active_self() ? 1 : 0;
        for (auto* c : skin->WingsArr->children()) wings += c->active_self() ? 1 : 0;
        EXPECT_EQ(caps, 1);
        EXPECT_EQ(wings, 1);
    }
    // Guards the index 0 below, and keeps the loop from passing over an empty list.
    ASSERT_EQ(skin->DetailsForMaterialView.size(), 3u);
    const auto torso = skin->DetailsForMaterialView[0]->get_component<engine::mesh_renderer>()->shared_material();
    for (const auto& d : skin->DetailsForMaterialView)
        EXPECT_EQ(d->get_component<engine::mesh_renderer>()->shared_material(), torso);
    // The parts would also share a material if no colour had been picked at all; the name rules
    // out that they still wear "Shirt".
    EXPECT_NE(torso->name(), "Shirt");
}

}  // namespace
}  // namespace challenge_test
