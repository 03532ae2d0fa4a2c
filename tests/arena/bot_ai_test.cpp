// The arena bots: targets, the attack range and pause, roaming, the exit and the meme form.

#include "arena/BotItalianAnimal.h"
#include "arena/CharacterAttackController.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_agent.h"
#include "tests/arena/arena_fixture.h"
#include "tests/support/process_state.h"

namespace arena_test {
namespace {

using engine::vec3;

// Places bots from the `BotItalian` template in the built arena and checks how they pick a foe,
// attack and pause, leave by the exit, take a meme form and show their pointer. `Bot` sets attack
// mode and team right after instantiating, so the bot's first stepped frame already sees them.
// `Make` has to run before it, then `HoldFight` where the phase must stay at "fight", or
// `RunToPhase` where the controller's own cycle is wanted.
class BotAiTest : public ArenaTest {
protected:
    BotItalianAnimal& Bot(vec3 at, const std::string& team, bool attack = true) {
        engine::object* o = w->instantiate(ItalianMemGameController::BotTemplate, at, engine::quat_identity);
        auto* bot = o->get_component<BotItalianAnimal>();
        bot->IsAttackMode = attack;
        o->get_component<WithHealth>()->TeamName = team;
        return *bot;
    }
};

TEST_F(BotAiTest, TheUserIsATargetOnlyWithATeam) {
    Make();
    HoldFight();
    BotItalianAnimal& bot = Bot({0, 0, 22}, "enemy");
    Step();
    // `TeamNamePlayer` changes between the calls with no step in between, so the search has to
    // read it afresh each time.
    arena->TeamNamePlayer = "";
    EXPECT_EQ(bot.GetNearestEnemy(), nullptr);
    arena->TeamNamePlayer = "red";
    EXPECT_EQ(bot.GetNearestEnemy(), playerHealth);
    // A nearer living foe wins; a dead one and a teammate do not count.
    WithHealth& near = AddFighter(*w, "Near", {0, 0, 21}, "red");
    WithHealth& mate = AddFighter(*w, "Mate", {0, 0, 22.5f}, "enemy");
    // Mate is 0.5 units from the bot and Near is 1, so a choice by distance alone would return
    // Mate.
    EXPECT_EQ(bot.GetNearestEnemy(), &near);
    near.IsDie = true;
    EXPECT_EQ(bot.GetNearestEnemy(), playerHealth);
    (void)mate;
}

TEST_F(BotAiTest, ABotAttacksInsideThreeAndAHalfUnitsAndThenHoldsItsMoves) {
    struct Case {
        float distance;
        bool attacks;
    };
    // The limit itself is outside the range: 3.4 attacks, 3.5 does not.
    for (const Case& c : {Case{3.4f, true}, Case{3.5f, false}}) {
        SCOPED_TRACE(c.distance);
        Make();
        HoldFight();
        WithHealth& foe = AddFighter(*w, "Foe", {0, 0, 0}, "blue");
        foe.InvokeStart();
        BotItalianAnimal& bot = Bot({c.distance, 0, 0}, "red");
        bot.object().get_component<engine::nav_agent>()->set_speed(0);  // stays where it is
        bot._timerToGetNextRandomPoint = 100;
        // Set high so that the driver's reload does not hold the attack back and distance alone
        // decides between the two cases.
        bot.object().get_component_in_children<CharacterAttackController>()->_timeAttack = 5;
        Step();  // a new bot searches, paths and may attack in its first frame
        const bool fired = bot.animator->consume_trigger("attack");
        EXPECT_EQ(fired, c.attacks);
        // The timer starts again with an attack, so it reads under 1.3 only in the case that
        // fired.
        EXPECT_EQ(bot._timerAttackFromBegin < 1.3f, c.attacks);
        if (!c.attacks) continue;
        // For 1.3 s after the request no walk or idle trigger is fired.
        bot.animator->reset_trigger("idle");
        bot.animator->reset_trigger("walk");
        Run(1.0f);
        EXPECT_FALSE(bot.animator->trigger_set("idle"));
        EXPECT_FALSE(bot.animator->trigger_set("walk"));
    }
}

TEST_F(BotAiTest, RoamingBotsLeaveThroughTheExitOnlyDuringTheChoice) {
    Make();
    ASSERT_TRUE(RunToPhase("choose"));
    // The controller sent every roaming bot to the exit; one placed in it now goes.
    const engine::handle<BotItalianAnimal> walker = &Bot({0, 0, -35}, "", false);
    Run(0.3f);
    EXPECT_FALSE(walker) << "the bot in the exit stays";
    ASSERT_TRUE(RunToPhase("fight"));
    // Same spot and same 0.3 s as the walker, but now in the fight and with attack mode on.
    BotItalianAnimal& fighter = Bot({0, 0, -35}, "red");
    Run(0.3f);
    EXPECT_NE(fighter.object().get_component<WithHealth>(), nullptr);
    EXPECT_FALSE(fighter.object().is_destroying());
}

TEST_F(BotAiTest, AMemeFormIsTakenOnceAndAMissingOneNever) {
    Make();
    HoldFight();
    BotItalianAnimal& bot = Bot({0, 0, 0}, "red");
    Run(0.2f);
    auto* health = bot.object().get_component<WithHealth>();
    bot.TransformToAnimal("MemeB");
    engine::object* holder = bot.WrapperToMeshBot.get();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->find_child("character2")->active_self());
    engine::object* form = holder->find_child("MemeB(Clone)");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(bot.animator.get(), form->get_component_in_children<engine::animator>());
    // The template brings a hit volume of its own, so a count of one shows that the form's volume
    // was not simply added beside it.
    EXPECT_EQ(health->ListAttackTriggers.size(), 1u);
    EXPECT_EQ(bot._characterAttackController.get(), form->get_component_in_children<CharacterAttackController>());
    bot.TransformToAnimal("MemeC");
    EXPECT_EQ(holder->find_child("MemeC(Clone)"), nullptr);

    BotItalianAnimal& other = Bot({5, 0, 0}, "red");
    Run(0.2f);
    // The failed request uses up the single change: MemeA, which does exist, is refused afterwards
    // and the bot keeps its own body.
    other.TransformToAnimal("NoSuchMeme");
    other.TransformToAnimal("MemeA");
    EXPECT_TRUE(other.WrapperToMeshBot->find_child("character2")->active_self());
    EXPECT_EQ(other.WrapperToMeshBot->find_child("MemeA(Clone)"), nullptr);
}

TEST_F(BotAiTest, EnemiesOfTheUserShowTheirPointer) {
    Make();
    Run(0.2f);
    // The two bots differ only in team name and place, and both are read after the same single
    // step.
    BotItalianAnimal& mate = Bot({0, 0, 0}, "player");
    BotItalianAnimal& foe = Bot({3, 0, 0}, "enemy");
    Step();
    EXPECT_FALSE(mate.EnemyPointer->active_self());
    EXPECT_TRUE(foe.EnemyPointer->active_self());
}

}  // namespace
}  // namespace arena_test
