#pragma once
// What the player reaches in the meme arena, declared here and implemented by the arena's
// components, which the player finds by type. Outside the arena none of them exists and the
// player's arena operations find empty references and do nothing.

#include <string>

#include "platform/core/world.h"
#include "platform/ui/sprite.h"

/// A fighter's health model (the arena's `WithHealth`) on the player object.
class ArenaFighterHook : public engine::component {
public:
    /// Rebuilds the hit volumes and damage-flash renderers from the model now in place and
    /// refreshes the health bar; called after every model change.
    virtual void OnModelChanged() = 0;
};

/// A melee attack driver (the arena's `CharacterAttackController`) on a fighter's model.
class ArenaAttackHook : public engine::component {
public:
    /// The user's input drives this driver.
    bool isPlayer = false;
    /// Starts an attack unless the driver's reload time is still running.
    virtual void MakeAttack() = 0;
};

/// The arena coin wallet (`MoneyControllerItalianAnimals`).
class ArenaWalletHook : public engine::component {
public:
    /// Takes `amount` and returns true when the stored balance holds it; otherwise false, no change.
    virtual bool DecrementMoney(int amount) = 0;
};

/// The team meme of the coming fight, as the offer panel shows it.
struct ArenaMemeOffer {
    std::string MemeName;
    engine::ui::sprite_ptr MemeImage;
};

/// The arena's round controller (`ItalianMemGameController`).
class ArenaRoundHook : public engine::component {
public:
    /// The blue team's meme for "blue", the red team's for any other name.
    virtual ArenaMemeOffer TeamMeme(const std::string& teamName) const = 0;
};

/// Marks the meme-form offer panel, so that the player finds it switched off.
class TransformToAnimalOrderForSearch : public engine::component {};
