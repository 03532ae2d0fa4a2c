// Health and melee: damage and death, the player's respawn, the swing window, the sphere boost,
// the attack reload and the health bar.

#include "arena/AttackTrigger.h"
#include "arena/CharacterAttackController.h"
#include "arena/HealthCanvas.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/anim/animator.h"
#include "platform/input/input_state.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "player/Player.h"
#include "tests/arena/arena_fixture.h"
#include "tests/support/process_state.h"

namespace arena_test {
namespace {

using engine::vec3;

// Steps health, hit volumes and the attack driver through the built arena. A volume gathers the
// enemies that touch it in `ListToAttack` and hurts them when `CanDamage` opens a swing, or once a
// second in sphere mode. Health falls only during the fight and after a fighter's set-up, which is
// why the tests call `HoldFight` early and `Enemy` runs `InvokeStart` itself. A death takes the
// fighter out of its team list in the controller, and an emptied team ends the round.
class MeleeTest : public ArenaTest {
protected:
    // A swing-mode volume at the origin owned by a red fighter, warmed past its first 0.2 s.
    AttackTrigger& Attacker(bool byUser = false) {
        WithHealth& owner = AddFighter(*w, "Attacker", {0, 0, -3}, "red");
        owner.isPlayer = byUser;
        // Each swing hit costs 2, so an enemy with 30 goes to 28 and then to 26.
        owner.DamageAmount = 2;
        AttackTrigger& v = AddVolume(*w, owner, 2);
        // Moved in world space after it was parented: the owner stays at z -3 while the volume
        // covers the origin, where the tests place their enemies.
        v.object().transform().set_position({0, 1, 0});
        v._timerToCheckAttack = 1;
        return v;
    }
    WithHealth& Enemy(const std::string& name, vec3 at, int health = 30) {
        WithHealth& e = AddFighter(*w, name, at, "blue");
        e.Health = health;
        e.InvokeStart();
        return e;
    }
};

TEST_F(MeleeTest, DamageCountsOnlyInTheFightAfterTheSetUp) {
    Make();
    WithHealth& e = AddFighter(*w, "Target", {0, 0, 0}, "blue");
    // Two hits are ignored, one before the set-up and one after it but in free time, so 30
    // remains. Only the third, with set-up and fight both in place, counts.
    e.DecrementHealth(5);  // before its set-up
    e.InvokeStart();
    e.DecrementHealth(5);  // free time
    EXPECT_EQ(e.Health, 30);
    HoldFight();
    e.DecrementHealth(5);
    EXPECT_EQ(e.Health, 25);
}

TEST_F(MeleeTest, ABotDiesAtZeroAndLeavesItsDeathEffect) {
    Make();
    HoldFight();
    WithHealth& e = Enemy("Target", {4, 0, 4}, 2);
    // A second living blue fighter keeps the team from being emptied, so the round stays in
    // "fight" after the death.
    WithHealth& mate = Enemy("Mate", {8, 0, 4});
    arena->BlueTeamBots = {&e, &mate};
    arena->RedTeamBots = {playerHealth};
    e.DecrementHealth(3);
    // 2 minus 3 stops at 0. The fighter can still be read here because its object goes with the
    // next step, not inside `DecrementHealth`.
    EXPECT_EQ(e.Health, 0);
    EXPECT_TRUE(e.IsDie);
    EXPECT_EQ(arena->BlueTeamBots.size(), 1u);
    EXPECT_EQ(arena->roundState, "fight");
    Step();
    EXPECT_EQ(test_support::CountNamed(*w, "Target"), 0);
    engine::object* effect = w->find("DestroyToCharacter(Clone)");
    ASSERT_NE(effect, nullptr);
    // The effect appears one unit above the fighter, which stood at y 0.
    EXPECT_NEAR(effect->transform().position().y, 1, 1e-4f);
}

TEST_F(MeleeTest, ThePlayerRespawnsWithFullHealthAndForfeitsTheReward) {
    Make();
    Run(1.2f);  // the player's set-up
    HoldFight();
    arena->TeamNamePlayer = "red";
    WithHealth& mate = Enemy("Mate", {8, 0, 4});
    // `Enemy` makes blue fighters, so the teammate is moved to red by hand.
    mate.TeamName = "red";
    WithHealth& foe = Enemy("Foe", {-8, 0, 4});
    arena->RedTeamBots = {playerHealth, &mate};
    arena->BlueTeamBots = {&foe};
    PutPlayer({5, 0, 5});
    playerHealth->DecrementHealth(40);
    // Health is full again as soon as the call returns, with no step between, and `IsDie` does not
    // stay set. What lasts is `PlayerWasDie` and the player's removal from the team list.
    EXPECT_EQ(playerHealth->Health, playerHealth->MaxHealth);
    EXPECT_FALSE(playerHealth->IsDie);
    EXPECT_TRUE(arena->PlayerWasDie);
    EXPECT_EQ(arena->RedTeamBots.size(), 1u);  // not put back
    Step(2);
    EXPECT_NEAR(player->transform().position().z, 25, 0.2f);
    // Foe is the last blue fighter, so its death ends the round at once. Red wins, yet the balance
    // stays 0 because the player died during the fight.
    foe.DecrementHealth(40);  // the team wins without the player
    EXPECT_EQ(arena->roundState, "free_time");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(MeleeTest, EveryEnemyInsideWhenTheWindowOpensIsHitThenNoMore) {
    Make();
    HoldFight();
    AttackTrigger& v = Attacker();
    std::vector<WithHealth*> inside;
    // At x 0, 0.5 and 1, all well inside the radius of 2.
    for (int i = 0; i < 3; ++i) inside.push_back(&Enemy("In" + std::to_string(i), {0.5f * i, 0, 0}));
    Step(2);  // contacts
    ASSERT_EQ(v.ListToAttack.size(), 3u);
    // The change from false to true starts a swing, and the hits land in the next step.
    v.CanDamage = true;
    Step();
    for (WithHealth* e : inside) EXPECT_EQ(e->Health, 28);
    // Enters while the window is still open. The swing has already made three hits, past the limit
    // of two that holds for later arrivals, so this one is spared.
    WithHealth& late = Enemy("Late", {0, 0, 0.5f});
    Step(3);
    EXPECT_EQ(late.Health, 30);
    for (WithHealth* e : inside) EXPECT_EQ(e->Health, 28);  // once per swing
    v.CanDamage = false;
    Step();
    v.CanDamage = true;
    Step();  // a new swing hits everyone inside again
    EXPECT_EQ(late.Health, 28);
    // Hit in both swings, 30 - 2 - 2, while the late one was hit only in the second.
    EXPECT_EQ(inside[0]->Health, 26);
}

TEST_F(MeleeTest, ASwingStopsAfterTwoHits) {
    Make();
    HoldFight();
    AttackTrigger& v = Attacker();
    WithHealth& first = Enemy("First", {0, 0, 0});
    Step(2);
    v.CanDamage = true;
    Step();
    // Arrives in an open window after one hit, so it still takes the second; the third enemy finds
    // the limit reached.
    WithHealth& second = Enemy("Second", {0.5f, 0, 0});
    Step(3);
    WithHealth& third = Enemy("Third", {-0.5f, 0, 0});
    Step(3);
    EXPECT_EQ(first.Health, 28);
    EXPECT_EQ(second.Health, 28);
    EXPECT_EQ(third.Health, 30);
}

TEST_F(MeleeTest, TeammatesAndTheOwnerAreNeverListed) {
    Make();
    HoldFight();
    AttackTrigger& v = Attacker();
    AddFighter(*w, "Mate", {0, 0, 0}, "red");
    Step(2);
    // The team is checked when the list is filled: no swing was opened here, and the teammate
    // inside the volume is still left out.
    EXPECT_TRUE(v.ListToAttack.empty());
}

TEST_F(MeleeTest, KillsByTheUserPayAndKillsByBotsDoNot) {
    for (const bool byUser : {true, false}) {
        for (const bool sphere : {false, true}) {
            SCOPED_TRACE(std::string(byUser ? "user" : "bot") + (sphere ? " sphere" : " swing"));
            Make();
            HoldFight();
            AttackTrigger& v = Attacker(byUser);
            v.isSphereBoost = sphere;
            WithHealth& e = Enemy("Victim", {0, 0, 0}, 1);
            // Far outside the volume. It keeps the blue team alive, so the kill does not end the
            // round and a win's reward cannot mix with the kill's.
            WithHealth& other = Enemy("Other", {30, 0, 30});
            arena->BlueTeamBots = {&e, &other};
            // The volume takes its owner when it starts; the attacker is its parent.
            arena->RedTeamBots = {v.object().parent()->get_component<WithHealth>()};
            Step(2);
            v.CanDamage = true;
            // A handle, since the victim's object is destroyed during the run.
            const engine::handle<WithHealth> victim = &e;
            // Longer than one second, so that the sphere, which hurts once per second, gets its
            // hit in as well.
            Run(1.2f);
            // A dead fighter's object goes soon after it dies.
            EXPECT_TRUE(!victim || victim->IsDie);
            EXPECT_EQ(test_support::CountNamed(*w, "Victim"), 0);
            EXPECT_EQ(Coins(), byUser ? AttackTrigger::KillReward : 0);
        }
    }
}

TEST_F(MeleeTest, TheSphereHurtsItsFirstEnemyOncePerSecond) {
    Make();
    HoldFight();
    AttackTrigger& v = Attacker();
    v.isSphereBoost = true;
    WithHealth& a = Enemy("A", {0, 0, 0});
    WithHealth& b = Enemy("B", {0.5f, 0, 0});
    Run(3.05f);
    // Three hits of 1 in about 3 s. The owner's damage of 2 is not used, or 24 would be left;
    // `CanDamage` is not needed either.
    EXPECT_EQ(a.Health, 27);
    EXPECT_EQ(b.Health, 30);
}

TEST_F(MeleeTest, AVolumeWithoutAnOwnerDoesNothing) {
    Make();
    HoldFight();
    // A root object with no fighter above it. Radius and trigger setting match the other volumes
    // here, so the absent owner is what makes the difference.
    engine::object& o = w->create_object("Loose");
    auto& s = o.add_component<engine::sphere_collider>();
    s.radius = 2;
    s.is_trigger = true;
    auto& v = o.add_component<AttackTrigger>();
    WithHealth& e = Enemy("E", {0, 0, 0});
    Step(2);
    v.CanDamage = true;
    Run(0.5f);
    EXPECT_TRUE(v.ListToAttack.empty());
    EXPECT_EQ(e.Health, 30);
}

TEST_F(MeleeTest, AttacksAreAtLeastASecondApart) {
    Make();
    Run(1.2f);
    auto* driver = player->get_component_in_children<CharacterAttackController>();
    ASSERT_NE(driver, nullptr);
    auto* animator = driver->animator.get();
    ASSERT_NE(animator, nullptr);
    int attacks = 0;
    engine::input_state::of(*w).mouse_button_down(0);
    for (int frame = 0; frame < 75; ++frame) {  // 2.5 s of holding the button
        Step();
        // The trigger is consumed as it is counted, so one request cannot be counted again in the
        // next frame.
        if (animator->consume_trigger("attack")) ++attacks;
    }
    EXPECT_EQ(attacks, 3);  // at 0 s (reload long over), 1 s and 2 s
}

TEST_F(MeleeTest, TheBarTurnsRedAtFourTenthsAndAnEmptyScaleShowsNothing) {
    Make();
    WithHealth& f = AddFighter(*w, "Barred", {0, 0, 0}, "blue");
    // `AddFighter` gives no health bar, so its objects are built here, before the set-up runs.
    engine::object& canvas = w->create_object("HealthBar", &f.object());
    auto& bar = canvas.add_component<HealthCanvas>();
    engine::object& sliderObject = w->create_object("SliderHealthBar", &canvas);
    auto& slider = sliderObject.add_component<engine::ui::slider>();
    engine::object& area = w->create_object("Fill Area", &sliderObject);
    auto& fill = w->create_object("Fill", &area).add_component<engine::ui::image>();
    f.InvokeStart();
    struct Case {
        int health, max;
        float shown;
        bool red;
    };
    // 12 of 30 is exactly 0.4 and still counts as low, while 13 of 30, about 0.433, is healthy.
    // With a maximum of 0 the bar shows 0 and does not divide.
    for (const Case& c : {Case{12, 30, 0.4f, true}, Case{13, 30, 13 / 30.0f, false}, Case{5, 0, 0, true}}) {
        f.Health = c.health;
        f.MaxHealth = c.max;
        f.UpdateSliderUI();
        EXPECT_FLOAT_EQ(slider.value(), c.shown);
        EXPECT_EQ(fill.color, c.red ? HealthCanvas::LowColor : HealthCanvas::HealthyColor);
    }
    (void)bar;
}

TEST_F(MeleeTest, ASecondHitRestartsTheFlashAtFullRed) {
    Make();
    HoldFight();
    WithHealth& e = Enemy("Flashy", {0, 0, 0});
    engine::object& body = w->create_object("Body", &e.object());
    auto& r = body.add_component<engine::mesh_renderer>(engine::shapes::box(engine::vec3{1}),
                                                        engine::material::create("Body", {1, 1, 1, 1}));
    // The body was added after `Enemy` had run the set-up, so the renderers are collected again
    // for the flash to reach it.
    e.GetMeshRenderers();
    e.DecrementHealth(1);
    Run(0.3f);
    const float faded = r.materials().front()->get_color(engine::material::emission_property).x;
    EXPECT_LT(faded, 0.95f);
    e.DecrementHealth(1);
    // Read right after the second hit with no step between: the glow jumps back to its start value
    // and does not go on from the faded one.
    EXPECT_NEAR(r.materials().front()->get_color(engine::material::emission_property).x, 0.99f, 1e-4f);
}

}  // namespace
}  // namespace arena_test
