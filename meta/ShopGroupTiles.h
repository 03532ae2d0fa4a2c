#pragma once
// What the two kinds of skin-shop group share: gathering their tiles, refreshing them, and
// listening to the tiles' buttons.

#include <vector>

#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace ShopGroupTiles {

/// The tiles of type T among the group's active children, in hierarchy order.
template <class T>
std::vector<engine::handle<T>> Gather(const engine::object& group) {
    std::vector<engine::handle<T>> out;
    for (engine::object* child : group.children())
        if (child->active_self())
            if (T* tile = child->get_component<T>()) out.emplace_back(*tile);
    return out;
}

template <class T>
void Refresh(const std::vector<engine::handle<T>>& tiles, int activeShopItemId) {
    for (const auto& h : tiles)
        if (T* tile = h.get()) tile->UpdateVisualShopItem(activeShopItemId);
}

/// Tile i's button calls `group.OnClickShopItem(i)`.
template <class T, class G>
void Listen(const std::vector<engine::handle<T>>& tiles, G& group) {
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (T* tile = tiles[i].get())
            if (auto* button = tile->object().template get_component<engine::ui::button>())
                button->on_click.add(group, [&group, i] { group.OnClickShopItem(static_cast<int>(i)); });
}

}  // namespace ShopGroupTiles
