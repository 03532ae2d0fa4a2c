// The meme arena's real scene: every object its components find by name, the meme pool with its
// templates, pictures, voices, clips and the swing's events, and the way a player meets it (walking
// into a team zone, buying the form, a bot taking the form in a fight).

#include <set>

#include "arena/BotItalianAnimal.h"
#include "arena/CharacterAttackController.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "content/scenes/scenes.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "player/Player.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

// Loads the arena scene into the test world and checks it from three sides: the objects present by
// name, each entry of the meme pool with its template and clips, and one round played from the
// team choice into the fight. `Load` hands back the controller, whose `Memes`, team lists and
// `roundState` the tests then read. Each test calls it first, because the lookups by name and by
// template depend on the scene it brings in. Phases are not set by hand here; frames are stepped
// until the controller reaches them by itself.
class ArenaScene : public ContentTest {
protected:
    ItalianMemGameController& Load() {
        EXPECT_TRUE(w->load_scene_now(content::arena_scene));
        Step();
        auto* arena = w->find_component<ItalianMemGameController>();
        EXPECT_NE(arena, nullptr);
        return *arena;
    }
    // The phase is tested after each step, so at least one frame runs even when `phase` already
    // holds at the call. `seconds` is simulated time; zero or less returns false without a step.
    bool RunToPhase(ItalianMemGameController& a, const std::string& phase, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            Step();
            if (a.roundState == phase) return true;
        }
        return false;
    }
};

TEST_F(ArenaScene, HoldsEveryObjectItsComponentsLookUp) {
    Load();
    // A miss does not end the loop, and the name is streamed into the failure, so one run lists
    // all absent objects.
    for (const char* name :
         {"ItalianMemGameController", "FightBeginFrom", "TimerText", "BlueTimeSpriteImage", "RedTimeSpriteImage",
          "GongSound", "ButtonSound", "WinSound", "ClockSound", "RedTeamPlaceTrigger", "BlueTeamPlaceTrigger",
          "RedTeamSpawn", "BlueTeamSpawn", "Cube.015", "Player", "SalutParticles", "RedWinsText", "BlueWinsText",
          "DrawWinsText", "FreeAreForBotsCollider", "BotEnterToSceneTrigger", "PlayerRespawnPos", "BoostsController",
          "BoostsModal", "imageBoost", "BuyBtn", "TransformToAnimalOrder", "imageAnimalToTransform", "AdTimer",
          "Boostpower2x", "Boostspeed2x", "AmountMoneyText", "MoneyAmountToAnim"})
        EXPECT_NE(FindAny(*w, name), nullptr) << name;
    for (const char* t : {"BotItalian", "DestroyToCharacter", "TransformEffect"}) EXPECT_TRUE(w->has_template(t)) << t;
    // The user fights with a health model, a bar and fists of its own.
    engine::object* player = w->find("Player");
    ASSERT_NE(player->get_component<WithHealth>(), nullptr);
    EXPECT_TRUE(player->get_component<WithHealth>()->isPlayer);
    EXPECT_NE(player->find_child("HealthBar"), nullptr);
    EXPECT_NE(player->get_component_in_children<CharacterAttackController>(), nullptr);
}

TEST_F(ArenaScene, EveryMemeHasItsTemplatePictureVoiceAndFightingClips) {
    ItalianMemGameController& arena = Load();
    ASSERT_GE(arena.Memes.size(), 8u);
    std::set<std::string> names;
    // Holds the pixel data itself, not image pointers, so two separate images with the same
    // content count as a duplicate.
    std::set<std::vector<std::uint8_t>> pictures;
    for (const MemItem& m : arena.Memes) {
        SCOPED_TRACE(m.MemeName);
        EXPECT_TRUE(names.insert(m.MemeName).second);
        ASSERT_TRUE(w->has_template(m.MemeName));
        ASSERT_TRUE(m.MemeImage);
        EXPECT_TRUE(pictures.insert(m.MemeImage->pixels()).second);  // no two pictures alike
        ASSERT_TRUE(m.MemeAudio);
        EXPECT_GT(m.MemeAudio->clip_length(), 0.5f);
        EXPECT_LT(m.MemeAudio->clip_length(), 3.0f);

        engine::object* form = w->instantiate(m.MemeName, {0, 0, 0}, engine::quat_identity);
        auto* animator = form->get_component_in_children<engine::animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(form->get_component_in_children<CharacterAttackController>(), nullptr);
        const auto& ctl = *animator->controller();
        for (const char* clip : {"walk.002", "run", "idle.001", "jump.001", "attack"}) {
            bool found = false;
            // States without a clip are passed over; the null check has to come before the name is
            // read.
            for (const auto& s : ctl.states) found = found || (s.clip && s.clip->name == clip);
            EXPECT_TRUE(found) << clip;
        }
        // The loop above matched clip names; this goes through the state named "Attack" and reads
        // the events of whatever clip that state plays.
        const auto& attack = ctl.states[static_cast<std::size_t>(ctl.find_state("Attack"))].clip;
        // A set drops order and repeats: a function name too many or too few fails, while one that
        // fires twice in the clip still passes.
        std::set<std::string> events;
        for (const auto& e : attack->events()) events.insert(e.function);
        EXPECT_EQ(events, (std::set<std::string>{"PlayAttackSound", "SetCanDamageTrue", "SetCanDamageFalse"}));
        w->destroy(*form);
    }
}

TEST_F(ArenaScene, WalkingIntoTheBlueZoneOffersItsMemeAndTheBuyTurnsThePlayer) {
    ItalianMemGameController& arena = Load();
    // Written before the round reaches the offer. The form costs 1000 here: 1200 before the buy,
    // 200 after it.
    engine::preferences::of(*w).set_int("money-amount", 1200);
    ASSERT_TRUE(RunToPhase(arena, "present_memes", 8));
    Step(2);
    engine::object* player = w->find("Player");
    const engine::vec3 zone = w->find("BlueTeamPlaceTrigger")->transform().position();
    // Only x and z come from the zone, and y is set to 0 so the player stands on the floor. The
    // steps after the move let physics report the contact that sets the team.
    player->transform().set_position({zone.x, 0, zone.z});
    Step(3);
    EXPECT_EQ(arena.TeamNamePlayer, "blue");
    engine::object* offer = FindAny(*w, "TransformToAnimalOrder");
    ASSERT_TRUE(offer->active_in_hierarchy());
    auto* script = player->get_component<Player>();
    EXPECT_EQ(script->AnimalToTransformName, arena.BlueTeamMemItem.MemeName);
    script->OnBuyAnimalTransform();
    EXPECT_EQ(engine::preferences::of(*w).get_int("money-amount"), 200);
    ASSERT_TRUE(script->animalTransformedPlayer);
    EXPECT_FALSE(offer->active_in_hierarchy());
    // At the fight the user stands in the blue zone, in the blue list.
    ASSERT_TRUE(RunToPhase(arena, "fight", 30));
    Step(2);
    EXPECT_NEAR(player->transform().position().x, zone.x, 3.1f);
    EXPECT_EQ(arena.BlueTeamBots.front().get(), player->get_component<WithHealth>());
    // Each team's big bot takes its meme's form half a second in.
    Step(20);
    // The user is at the front of the blue list, so the big bot is read from the back of each
    // list. Once it has its form, its own body "character2" must be hidden, or both would show.
    for (const auto* list : {&arena.RedTeamBots, &arena.BlueTeamBots}) {
        const WithHealth* big = list->back().get();
        ASSERT_NE(big, nullptr);
        EXPECT_TRUE(big->object().get_component<BotItalianAnimal>()->wasTrasnformed);
        EXPECT_FALSE(big->object().find_child("BotWrapper/BOT_WITH_RANDOM_SKIN/character2")->active_self());
    }
}

}  // namespace
}  // namespace content_test
