// The player's meme form: the offer, the purchase, its failures, and the way back.

#include "arena/CharacterAttackController.h"
#include "arena/DestroyToCharacter.h"
#include "arena/ItalianMemGameController.h"
#include "arena/WithHealth.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "player/Player.h"
#include "tests/arena/arena_fixture.h"
#include "tests/support/process_state.h"

namespace arena_test {
namespace {

// Tests call Ready() first, because the team memes it pins decide which picture, name and form
// they may expect.
class MemeFormTest : public ArenaTest {
protected:
    // Waits until ModelObject exists, then assigns pool entries 1 and 2 by hand. Blue and red get
    // different entries, so a mix-up of the teams shows in the picture or the name.
    void Ready() {
        Make();
        Run(1.2f);  // the player's deferred set-up
        ASSERT_TRUE(playerScript->ModelObject);
        arena->BlueTeamMemItem = arena->Memes[1];
        arena->RedTeamMemItem = arena->Memes[2];
    }
    engine::object* Human() const { return playerScript->PlayerModelObject.get(); }
    // Counts the effects present now, so tests compare a count taken before an action with one
    // taken after it.
    int Effects() const { return static_cast<int>(w->find_components<DestroyToCharacter>().size()); }
};

TEST_F(MemeFormTest, TheOfferShowsTheTeamsMemeAndTheBuyTakesIt) {
    Ready();
    // Red is ordered first and blue second, so a panel that kept its first picture would fail the
    // check below.
    playerScript->ShowTransformToAnimalOrder("red");
    playerScript->ShowTransformToAnimalOrder("blue");
    EXPECT_TRUE(offerPanel->active_self());
    auto* picture = offerPanel->find_child("imageAnimalToTransform")->get_component<engine::ui::image>();
    EXPECT_EQ(picture->sprite(), arena->BlueTeamMemItem.MemeImage);
    // The price is 1000: 1500 coins leave 500.
    SetCoins(1500);
    playerScript->OnBuyAnimalTransform();
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(offerPanel->active_self());
    engine::object* form = playerScript->animalTransformedPlayer.get();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->name(), arena->BlueTeamMemItem.MemeName + "(Clone)");
    // The human model is hidden, not destroyed, since the way back switches the same object on
    // again.
    EXPECT_FALSE(Human()->active_self());
    // The player's animator and attack controller must both move to the form, or its attacks would
    // go on driving the hidden human model.
    EXPECT_EQ(playerScript->PlayerAnimator.get(), form->get_component_in_children<engine::animator>());
    auto* driver = form->get_component_in_children<CharacterAttackController>();
    EXPECT_TRUE(driver->isPlayer);
    EXPECT_EQ(playerScript->_CharacterAttackController.get(), driver);
    EXPECT_EQ(playerHealth->ListAttackTriggers.size(), 1u);
    EXPECT_NEAR(form->transform().position().y, player->transform().position().y - 0.91f, 1e-4f);
}

TEST_F(MemeFormTest, FailedPurchasesChargeNothing) {
    Ready();
    struct Case {
        int coins;
        std::string meme;
    };
    // Each case fails for one reason alone: 999 coins are one short of the price, while 5000 are
    // plenty but the name is unknown. Both run in one world, so the first refusal must leave
    // nothing behind.
    for (const Case& c : {Case{999, "MemeA"}, Case{5000, "NoSuchMeme"}}) {
        SCOPED_TRACE(c.meme);
        SetCoins(c.coins);
        playerScript->AnimalToTransformName = c.meme;
        playerScript->OnBuyAnimalTransform();
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_FALSE(playerScript->animalTransformedPlayer);
        EXPECT_TRUE(Human()->active_self());
    }
}

TEST_F(MemeFormTest, ASecondPurchaseReplacesTheFormAndTheNextPresentationUndoesIt) {
    Ready();
    // Exactly two purchases at 1000, so a balance of 0 proves the replacement was charged in full.
    SetCoins(2000);
    playerScript->AnimalToTransformName = "MemeA";
    playerScript->OnBuyAnimalTransform();
    // Taken after the first purchase, so the one extra effect belongs to the replacement.
    const int effects = Effects();
    playerScript->AnimalToTransformName = "MemeB";
    playerScript->OnBuyAnimalTransform();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Effects(), effects + 1);
    Step();
    EXPECT_EQ(test_support::CountNamed(*w, "MemeA(Clone)"), 0);
    ASSERT_EQ(playerScript->animalTransformedPlayer->name(), "MemeB(Clone)");

    // Sets the phase by hand and clears its started flag, so the presentation begins without
    // playing a round up to it.
    arena->roundState = "present_memes";
    arena->presentMemesStarted = false;
    Step(2);
    EXPECT_FALSE(playerScript->animalTransformedPlayer);
    EXPECT_TRUE(Human()->active_self());
    EXPECT_EQ(playerScript->PlayerAnimator.get(), Human()->get_component_in_children<engine::animator>());
    EXPECT_EQ(playerScript->_CharacterAttackController.get(),
              Human()->get_component_in_children<CharacterAttackController>());
    // Without a form the way back shows no effect.
    const int after = Effects();
    playerScript->TransformToDefault();
    EXPECT_EQ(Effects(), after);
}

TEST_F(MemeFormTest, TheNewDriverWaitsForItsOwnReload) {
    Ready();
    SetCoins(1000);
    playerScript->AnimalToTransformName = "MemeC";
    playerScript->OnBuyAnimalTransform();
    Step();
    auto* driver = playerScript->animalTransformedPlayer->get_component_in_children<CharacterAttackController>();
    // Straight after the purchase the shot is refused; one more second lets the same call through.
    playerScript->ShotItalianAnimal();
    EXPECT_FALSE(driver->animator->trigger_set("attack"));
    Run(1.0f);
    playerScript->ShotItalianAnimal();
    EXPECT_TRUE(driver->animator->trigger_set("attack"));
}

}  // namespace
}  // namespace arena_test
