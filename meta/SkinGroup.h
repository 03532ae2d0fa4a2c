#pragma once
// The base of a skin group on a character model: its name, which is also the preference key of
// the player's selected item id (an int; 0 or absent means `DefaultItemId`), and its default item.

#include <string>

#include "platform/core/world.h"

class SkinGroup : public engine::component {
public:
    std::string NameGroup;
    int DefaultItemId = 0;

    /// The stored selection: the int stored under `NameGroup` when not 0, else `DefaultItemId`.
    int StoredSelection() const;
};
