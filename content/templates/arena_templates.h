#pragma once
// The meme arena's characters and effects.
//
// "BotItalian" (every arena bot): root with a kinematic body, a box collider on the feet, a nav
// agent, `WithHealth` (15 health, damage 2, no team) and `BotItalianAnimal` (roaming). Children:
// "BotWrapper"/"BOT_WITH_RANDOM_SKIN" (the model holder, 0.82 below the feet so that a meme
// placed 0.09 below it stands on them) holding the human figure "character2" in random looks,
// with the meme animator, its attack driver and a hit volume on each hand; "stepSound",
// "jumpSound", "transformSound", the damage sound, the health bar with the win count, the enemy
// pointer and the team ring.
// The meme templates (content/models/meme_models.h: "BombardinoCrocodilo", "Ballerina", "Bober",
// ...): root with the figure "Model" 0.91 above it (the player places a form 0.91 below its model
// root), the meme animator, its attack driver and the hand volumes.
// "TransformEffect": a burst of confetti that removes itself. "DestroyToCharacter": the death
// effect, a puff of smoke and stars, removed after 15 s.

#include <string>

#include "platform/core/world.h"
#include "platform/ui/sprite.h"

namespace content {

inline constexpr const char* arena_bot_template = "BotItalian";
inline constexpr const char* transform_effect_template = "TransformEffect";
inline constexpr const char* death_effect_template = "DestroyToCharacter";

/// Gives a fighter root (with its `WithHealth`) the parts every arena fighter shows: the health
/// bar with the win count above it, the damage sound and the team ring; a bot also gets the enemy
/// pointer.
void AddFighterDisplay(engine::world& w, engine::object& root, bool isPlayer);
/// Makes `model` (a rig root with the meme animator) fight: its attack driver with the swing
/// sound and a hit volume on each hand.
void AddMeleeParts(engine::world& w, engine::object& model);

/// The picture of a meme for the boards and the offer panel (made once per process).
engine::ui::sprite_ptr MemePicture(const std::string& memeName);
/// The bank's voice clip name of a meme.
std::string MemeVoice(const std::string& memeName);

/// Registers the bot, the memes and the two effects with `w`.
void register_arena_templates(engine::world& w);

}  // namespace content
