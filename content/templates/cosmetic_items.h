#pragma once
// The cosmetic items of the game, one table for every place an item id appears: the skin groups
// on the character models, the tiles of the skin shop and the daily reward's item prizes.

#include <span>

#include "content/templates/ui_parts.h"
#include "platform/render/mesh.h"

namespace content {

enum class CosmeticKind { Head, Backpack, Body, TShirt, Shorts, Boots };

struct CosmeticItem {
    int id;
    Caption name;
    /// In shop coins.
    int price;
    bool forceBuyed = false;
    bool sevenDay = false;
    bool newOrder = false;
    /// Cloth items: what is worn (null: nothing, the group's "none" item).
    const engine::mesh_ptr* mesh = nullptr;
    engine::vec4 color{1};
};

struct CosmeticGroup {
    CosmeticKind kind;
    /// The skin group's name: the preference key of the player's selection.
    const char* nameGroup;
    Caption title;
    int defaultItemId;
    std::span<const CosmeticItem> items;
};

/// Head, backpack, body, T-shirt, shorts, boots, in this order.
std::span<const CosmeticGroup> cosmetic_groups();
const CosmeticGroup& cosmetic_group(CosmeticKind kind);

/// The daily reward's item prizes: the back item of day 3 and the cap of day 7.
inline constexpr int day_three_item_id = 204;
inline constexpr int day_seven_item_id = 104;

}  // namespace content
