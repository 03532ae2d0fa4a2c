// The player's meme form in the arena: the offer panel, the purchase, the change of model and
// the way back to the human model.

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "player/AnimationControl.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/MusicManager.h"

namespace {
constexpr const char* kTransformEffect = "TransformEffect";
// The meme models stand this far below the model root when they are placed.
constexpr float kMemeFormDrop = 0.91f;
}  // namespace

// Stores the offered meme name in `AnimalToTransformName` even when the panel is missing, because
// `OnBuyAnimalTransform` reads the name from there. Without an arena the panel still opens, but
// its picture and the stored name stay as they were.
void Player::ShowTransformToAnimalOrder(const std::string& teamName) {
    const ArenaRoundHook* arena = _italianMemGameController.get();
    engine::logf("_italianMemGameController.BlueTeamMemItem ", arena ? arena->object().path() : std::string("null"));
    engine::logf(" teamName ", teamName);
    engine::object* panel = TransformToAnimalOrder.get();
    if (panel) panel->set_active(true);
    if (arena) {
        const ArenaMemeOffer meme = arena->TeamMeme(teamName);
        if (panel)
            if (engine::object* picture = panel->find_child("imageAnimalToTransform"))
                if (auto* image = picture->get_component<engine::ui::image>()) image->set_sprite(meme.MemeImage);
        AnimalToTransformName = meme.MemeName;
    }
    // This forced cursor stays until `HideTransformToAnimalOrder` runs, so every way of closing
    // the offer has to go through that method.
    if (DemoMenu* menu = demoMenu.get()) menu->ForceShowCursor();
}

void Player::HideTransformToAnimalOrder() {
    if (DemoMenu* menu = demoMenu.get()) menu->DisableForceShowCursor();
    if (engine::object* panel = TransformToAnimalOrder.get()) panel->set_active(false);
}

// Without a wallet the call ends at once and the offer stays open. A missing template closes the
// offer.
void Player::OnBuyAnimalTransform() {
    ArenaWalletHook* wallet = moneyConrol.get();
    if (!wallet) return;
    // The template is checked before the coins are taken, so a missing meme costs nothing.
    if (!world().has_template(AnimalToTransformName)) {
        engine::logf("Player: no meme template '", AnimalToTransformName, "'");
        HideTransformToAnimalOrder();
        return;
    }
    // When the wallet refuses the 1000 coins, the panel and the forced cursor stay up and the
    // current model is kept.
    if (!wallet->DecrementMoney(AnimalTransformPrice)) return;
    TransformToAnimal(AnimalToTransformName);
    HideTransformToAnimalOrder();
}

// Checks the root and the template before it touches the old form, so those two failures leave the
// current model in place. After that the order matters: the old form and the human model are
// hidden before the new form is created, and the lookups come last.
bool Player::TransformToAnimal(const std::string& animalName) {
    engine::object* root = ModelObject.get();
    if (!root || !world().has_template(animalName)) return false;
    if (engine::object* old = animalTransformedPlayer.get()) {
        // Out of the lookups at once, so that the new model's parts are the only ones found.
        old->set_active(false);
        world().destroy(*old);
    }
    animalTransformedPlayer.reset();
    PlayTransformEffect();
    if (engine::object* human = PlayerModelObject.get()) human->set_active(false);

    // The drop is taken along the world's y axis: a root at height 2 places the form at 1.09. The
    // form becomes a child of the root and so follows the player from then on.
    const engine::vec3 at = root->transform().position() - engine::vec3{0, kMemeFormDrop, 0};
    engine::object* form = world().instantiate(animalName, at, root->transform().rotation(), root);
    if (!form) return false;
    // Only the first driver found under the form gets the flag. It is set before
    // `AfterModelChange` looks the driver up for `_CharacterAttackController`.
    if (auto* driver = form->get_component_in_children<ArenaAttackHook>()) driver->isPlayer = true;
    animalTransformedPlayer = form;
    UseAnimatorOf(*form);
    AfterModelChange();
    return true;
}

void Player::TransformToDefault() {
    engine::object* form = animalTransformedPlayer.get();
    if (!form) return;
    // Hidden before it is destroyed, so that the attack driver lookup in `AfterModelChange`, which
    // takes the first one among the active children, can't pick the outgoing form's.
    form->set_active(false);
    world().destroy(*form);
    animalTransformedPlayer.reset();
    PlayTransformEffect();
    if (engine::object* human = PlayerModelObject.get()) {
        // Shown before the lookups below, so that the human model's own parts count as active when
        // they are searched.
        human->set_active(true);
        UseAnimatorOf(*human);
    }
    AfterModelChange();
}

void Player::ShotItalianAnimal() {
    if (ArenaAttackHook* driver = _CharacterAttackController.get()) driver->MakeAttack();
}

// The effect and the sound are independent: a missing template, root or music manager skips only
// its own half.
void Player::PlayTransformEffect() {
    engine::object* root = ModelObject.get();
    if (root && world().has_template(kTransformEffect))
        world().instantiate(kTransformEffect, root->transform().position(), root->transform().rotation(), root);
    if (MusicManager* music = _musicManager.get())
        if (engine::audio_source* s = music->TransformSound.get()) s->play();
}

// Writes the same animator to `PlayerAnimator` and to the animation control, so the two never
// drive different models. A model without an animator clears both.
void Player::UseAnimatorOf(engine::object& model) {
    engine::animator* a = model.get_component_in_children<engine::animator>();
    PlayerAnimator = a;
    if (AnimationControl* control = _animationControl.get()) control->animator = a;
}

// Has to run after each swap, once the new model is active. Otherwise `_CharacterAttackController`
// would still refer to the model that was just hidden or destroyed, and `ShotItalianAnimal` would
// attack through it or do nothing.
void Player::AfterModelChange() {
    if (ArenaFighterHook* health = WithHealth.get()) health->OnModelChanged();
    GetCharacterAttackController();
}
