#pragma once
// The look of a character model that wears cosmetic items: two cloth groups (head, backpack)
// and four colour groups (body, T-shirt, shorts, boots). Each time the model is switched on, a
// bot's model (`isBoot`) draws a random item in every group (its random head and back items
// show; its colours are only held); the player's model wears the stored selection of every
// group, cloth and colours, so what the shop stored is worn in every level. A missing group is
// skipped.

#include "meta/SkinGroupCloth.h"
#include "meta/SkinGroupColor.h"

class SkinPlayer : public engine::component {
public:
    bool isBoot = false;
    engine::handle<SkinGroupCloth> HeadGroup;
    engine::handle<SkinGroupCloth> BackpackGroup;
    engine::handle<SkinGroupColor> BodyColorGroup;
    engine::handle<SkinGroupColor> TShortColorGroup;
    engine::handle<SkinGroupColor> ShortsColorGroup;
    engine::handle<SkinGroupColor> BootsColorGroup;

    void ActualSkinPlayer();
    void GetRandomSkin();
    /// The group's stored selection.
    static int GetActiveStaffId(const SkinGroup& group) { return group.StoredSelection(); }

    void on_enable() override { ActualSkinPlayer(); }
};
