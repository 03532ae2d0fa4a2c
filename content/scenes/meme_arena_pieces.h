#pragma once
// The meme arena's screen and scenery pieces (content/scenes/meme_arena.cpp places them).

#include <vector>

#include "platform/core/world.h"

class InternationalText;

namespace content::arena_pieces {

/// The screen overlay: "FightBeginFrom" over "TimerText" at the top, the three result captions
/// "RedWinsText", "BlueWinsText", "DrawWinsText" in the middle, the coin label with its "+N"
/// pop-up at the top left (on the wallet "ArenaWallet"), and a button back to the hub. Returns the
/// translated captions.
std::vector<engine::handle<InternationalText>> AddArenaOverlay(engine::world& w);

/// The meme-form offer "TransformToAnimalOrder" (switched off): the team meme's picture on
/// "imageAnimalToTransform", its price, "BuyAnimalButton" and "CloseAnimalButton".
void AddMemeOffer(engine::world& w);

/// The boosts' purchase modal "BoostsModal" (switched off) with "imageBoost" and "BuyBtn" (its
/// price two levels below), and "CloseBoostButton"; the modal controller "BoostsController".
void AddBoostsModal(engine::world& w);

/// The two picture boards "RedTimeSpriteImage" and "BlueTimeSpriteImage": world-space canvases
/// on posts at `red` and `blue`, facing -Z.
void AddMemeBoards(engine::world& w, engine::vec3 red, engine::vec3 blue);

}  // namespace content::arena_pieces
