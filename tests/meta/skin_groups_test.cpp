// The skin groups on the game's character models: the bots' random picks, the player's stored
// selection (worn, cloth and colours), and the groups' own rules.

#include <set>
#include <string>

#include "content/models/humanoid_rig.h"
#include "content/templates/cosmetic_items.h"
#include "content/templates/skin_groups.h"
#include "meta/SkinPlayer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "tests/meta/meta_fixture.h"

namespace meta_test {
namespace {

using content::CosmeticKind;

// Builds humanoid models with skin groups and checks what they wear by looking at the objects and
// materials themselves, not just at the ids the groups hold. Model makes a bot or a player model,
// Worn lists the cloth that is switched on, and ShirtMaterial follows the shirt group to the
// material in its mesh slot. Switching a bot off and on makes it draw again, while a player model
// takes its selection from preferences set before it is built.
class SkinGroupsTest : public MetaTest {
protected:
    SkinPlayer& Model(bool isBot) {
        engine::object& model = w->create_object(isBot ? "BotModel" : "PlayerModel");
        content::models::build_humanoid(model);
        return content::AddSkinGroups(*w, model, isBot);
    }
    /// The cloth objects of the group that are switched on.
    static std::vector<int> Worn(const SkinGroupCloth& g) {
        std::vector<int> ids;
        for (const auto& h : g.ShopItems)
            if (h->ClothItem->active_self()) ids.push_back(h->ShopItemId);
        return ids;
    }
    // A mesh can carry several materials, so the slot's index picks the one the group recolours;
    // at() throws if either is missing.
    static const engine::material* ShirtMaterial(const SkinPlayer& skin) {
        const MeshWithIndexMaterial& slot = skin.TShortColorGroup->MeshsToChangeMaterial.at(0);
        return slot.mesh->shared_materials().at(static_cast<std::size_t>(slot.index)).get();
    }
};

TEST_F(SkinGroupsTest, ABotWearsOneRandomClothPerGroupEachTimeItIsSwitchedOnTheLastItemIncluded) {
    SkinPlayer& bot = Model(true);
    const SkinGroupCloth& head = *bot.HeadGroup;
    const SkinGroupCloth& back = *bot.BackpackGroup;
    std::set<int> heads, backs;
    // Enough draws for each item to turn up: with ten items at even odds, a given one stays unseen
    // with a chance of 0.9^200, under one in a billion.
    for (int i = 0; i < 200; ++i) {
        bot.object().set_active(false);
        bot.object().set_active(true);
        ASSERT_EQ(Worn(head).size(), 1u);
        ASSERT_EQ(Worn(back).size(), 1u);
        heads.insert(Worn(head)[0]);
        backs.insert(Worn(back)[0]);
    }
    EXPECT_EQ(heads.size(), head.ShopItems.size());
    EXPECT_EQ(backs.size(), back.ShopItems.size());
    // Checked by itself because a draw whose upper bound is one short would miss just this item.
    EXPECT_TRUE(heads.count(head.ShopItems.back()->ShopItemId));
    // A bot keeps its uniform: the colour groups only hold their draw.
    EXPECT_NE(bot.TShortColorGroup->ActiveShopItemId, 0);
    EXPECT_EQ(ShirtMaterial(bot)->name(), "Shirt");
}

TEST_F(SkinGroupsTest, AGroupWithOneClothAlwaysWearsIt) {
    SkinPlayer& bot = Model(true);
    SkinGroupCloth& head = *bot.HeadGroup;
    // This switches off the item's own object, not its cloth, and leaves only the first item for
    // the draw to pick.
    for (std::size_t i = 1; i < head.ShopItems.size(); ++i) head.ShopItems[i]->object().set_active(false);
    for (int i = 0; i < 20; ++i) {
        bot.object().set_active(false);
        bot.object().set_active(true);
        EXPECT_EQ(Worn(head), std::vector<int>{head.ShopItems.front()->ShopItemId});
    }
}

TEST_F(SkinGroupsTest, ThePlayerWearsTheStoredSelectionOrTheDefaults) {
    engine::preferences& prefs = engine::preferences::of(*w);
    {
        SkinPlayer& fresh = Model(false);
        EXPECT_EQ(Worn(*fresh.HeadGroup), std::vector<int>{100});
        EXPECT_EQ(Worn(*fresh.BackpackGroup), std::vector<int>{200});
        for (const SkinGroupColor* g : {fresh.BodyColorGroup.get(), fresh.TShortColorGroup.get(),
                                        fresh.ShortsColorGroup.get(), fresh.BootsColorGroup.get()})
            EXPECT_EQ(g->ActiveShopItemId, g->DefaultItemId) << g->NameGroup;
    }
    prefs.set_int("SkinHead", 103);
    prefs.set_int("SkinBackpack", 0);  // 0 stands for the default
    prefs.set_int("SkinTShirt", 402);
    SkinPlayer& chosen = Model(false);
    EXPECT_EQ(Worn(*chosen.HeadGroup), std::vector<int>{103});
    EXPECT_EQ(Worn(*chosen.BackpackGroup), std::vector<int>{200});
    EXPECT_EQ(chosen.TShortColorGroup->ActiveShopItemId, 402);
    EXPECT_EQ(ShirtMaterial(chosen)->name(), "Shirt Blue");
    EXPECT_GE(chosen.TShortColorGroup->MeshsToChangeMaterial.size(), 1u);

    // Switched on again and again, still one item per group.
    for (int i = 0; i < 3; ++i) {
        chosen.object().set_active(false);
        chosen.object().set_active(true);
    }
    EXPECT_EQ(Worn(*chosen.HeadGroup), std::vector<int>{103});
}

TEST_F(SkinGroupsTest, UnknownIdsChangeNothingAndTheLastDefaultItemIsTheDefault) {
    SkinPlayer& skin = Model(false);
    SkinGroupColor& shirt = *skin.TShortColorGroup;
    // A known id goes first, so that a fall back to the default or a stored 9999 would show as a
    // change from 401.
    shirt.SetMaterialById(401);
    shirt.SetMaterialById(9999);
    EXPECT_EQ(shirt.ActiveShopItemId, 401);
    SkinGroupCloth& head = *skin.HeadGroup;
    head.ActivateClothObjectById(9999);
    EXPECT_EQ(Worn(head), std::vector<int>{100});

    // Two items now carry the default id, and the later one in the list wins.
    head.ShopItems[2]->ShopItemId = head.DefaultItemId;
    EXPECT_EQ(head.GetDefaultItem(), head.ShopItems[2]->ClothItem.get());
}

}  // namespace
}  // namespace meta_test
