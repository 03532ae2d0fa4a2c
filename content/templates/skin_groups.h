#pragma once
// The skin groups on a character model built by content/models/humanoid_rig.h: the cloth groups
// "HeadGroup" (under the cap point) and "BackpackGroup" (under the wings point), each with one
// item object "Item <id>" per cosmetic item holding its cloth object, and the colour groups
// "BodyColorGroup", "TShirtColorGroup", "ShortsColorGroup" and "BootsColorGroup" (children of
// the model) whose items name the materials for the rig's "Skin", "Shirt", "Shorts" and "Boots"
// parts. A `SkinPlayer` on the model ties them together: a bot's model draws random items each
// time it is switched on; the player's wears the stored selection.

#include "platform/core/world.h"

class SkinPlayer;

namespace content {

/// Adds the groups and the `SkinPlayer` to `model`. Called outside a builder, the model is
/// switched off and on again so that its look is drawn once the groups are complete.
SkinPlayer& AddSkinGroups(engine::world& w, engine::object& model, bool isBot);

}  // namespace content
