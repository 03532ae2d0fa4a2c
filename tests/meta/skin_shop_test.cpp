// The skin shop on the hub's sandbox scene, driven through its buttons: buying, the refused
// purchase, free and daily-only items, the ownership and NEW-badge keys, and the preview that
// returns to the stored selection when the shop closes.

#include <string>

#include "meta/ShopController.h"
#include "meta/ShopItem.h"
#include "meta/SkinPlayer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/MoneyController.h"
#include "tests/meta/meta_fixture.h"

namespace meta_test {
namespace {

class SkinShopTest : public MetaTest {
protected:
    void Open(int coins) {
        Prefs().set_int("Money", coins);
        Load("ShopTest", 0.5f);
        Click("ShopButton");
        Step();
        shop = w->find_component<ShopController>();
        preview = FindAny(*w, "ShopPreviewModel")->get_component<SkinPlayer>();
    }
    engine::preferences& Prefs() { return engine::preferences::of(*w); }
    ShopItem& Tile(int id) { return *FindAny(*w, "Tile" + std::to_string(id))->get_component<ShopItem>(); }
    bool On(const std::string& name) {
        engine::object* o = FindAny(*w, name);
        return o && o->active_in_hierarchy();
    }
    bool Locked(int id) { return Tile(id).LockIcon->active_self(); }
    bool Badge(int id) { return Tile(id).NewIcon->active_self(); }
    std::string Balance() { return FindAny(*w, "ShopMoneyText")->get_component<engine::ui::text>()->get(); }
    int WornHead() { return preview->HeadGroup->WornItemId(); }

    ShopController* shop = nullptr;
    SkinPlayer* preview = nullptr;
};

TEST_F(SkinShopTest, BuyingPaysMarksOwnedSelectsAndNeverChargesTwice) {
    Open(400);
    ASSERT_TRUE(On("GroupSkinHead"));
    EXPECT_FALSE(Locked(100));  // the free "no cap" is owned from the start and shown
    EXPECT_EQ(Prefs().get_int("SkinHead"), 100);

    Click("Tile102");
    EXPECT_EQ(WornHead(), 102);  // the preview wears what is shown
    EXPECT_EQ(Prefs().get_string("newOrderShown-102"), "true");
    EXPECT_FALSE(Badge(102));
    EXPECT_EQ(Prefs().get_int("SkinHead"), 100);  // an item not owned is not selected
    EXPECT_TRUE(On("ShopBuyButton"));
    EXPECT_EQ(FindAny(*w, "ShopPriceText")->get_component<engine::ui::text>()->get(), "200");

    Click("ShopBuyButton");
    EXPECT_EQ(MoneyController::Money, 200);
    EXPECT_EQ(Prefs().get_int("Money"), 200);
    EXPECT_EQ(Balance(), "200");
    EXPECT_EQ(Prefs().get_string("102-buyed"), "true");
    EXPECT_EQ(Prefs().get_int("SkinHead"), 102);
    EXPECT_FALSE(Locked(102));
    EXPECT_FALSE(On("ShopBuyButton"));

    // Owned already: a second buy charges nothing.
    shop->OnBuyItem();
    EXPECT_EQ(MoneyController::Money, 200);
}

TEST_F(SkinShopTest, ARefusedPurchaseChangesNothing) {
    Open(100);
    Click("Tile103");  // 350 coins
    Click("ShopBuyButton");
    EXPECT_EQ(MoneyController::Money, 100);
    EXPECT_EQ(Prefs().get_int("Money"), 100);
    EXPECT_EQ(Prefs().get_string("103-buyed"), "");
    EXPECT_EQ(Prefs().get_int("SkinHead"), 100);
    EXPECT_TRUE(Locked(103));
    EXPECT_TRUE(On("ShopBuyButton"));
}

TEST_F(SkinShopTest, FreeAndDailyOnlyItems) {
    Open(50);
    // A price of 0 is paid like any other: the item becomes owned and the balance stays.
    Tile(101).Price = 0;
    Click("Tile101");
    Click("ShopBuyButton");
    EXPECT_EQ(Prefs().get_string("101-buyed"), "true");
    EXPECT_EQ(MoneyController::Money, 50);

    // A daily-reward item is never for sale: the daily button shows instead, and buying it charges nothing.
    Click("Tile104");
    EXPECT_TRUE(On("ShopSevenDayButton"));
    EXPECT_FALSE(On("ShopBuyButton"));
    Tile(104).Price = 10;
    shop->OnBuyItem();
    EXPECT_EQ(MoneyController::Money, 50);
    EXPECT_EQ(Prefs().get_string("104-buyed"), "");

    // Once the daily reward has given it, it is owned: neither button, and selected as it is shown.
    ShopController::SetClothBuyedById(*w, 104);
    Click("Tile104");
    EXPECT_FALSE(On("ShopSevenDayButton"));
    EXPECT_FALSE(On("ShopBuyButton"));
    EXPECT_EQ(Prefs().get_int("SkinHead"), 104);
}

TEST_F(SkinShopTest, ClosingReturnsThePreviewAndEveryGroupToTheStoredSelection) {
    Prefs().set_string("105-buyed", "true");
    Prefs().set_int("SkinHead", 105);
    Open(0);
    EXPECT_EQ(WornHead(), 105);
    Click("Tile103");  // not owned: previewed only
    EXPECT_EQ(WornHead(), 103);

    // A colour group: opening it marks the shown item's badge seen (the stored T-shirt is "Yellow").
    Prefs().set_string("403-buyed", "true");
    Prefs().set_int("SkinTShirt", 403);
    Click("SidebarSkinTShirt");
    EXPECT_FALSE(Badge(403));
    EXPECT_EQ(Prefs().get_string("newOrderShown-403"), "true");
    Click("Tile401");
    EXPECT_EQ(preview->TShortColorGroup->ActiveShopItemId, 401);

    Click("ShopCloseButton");
    EXPECT_FALSE(On("SHOP"));
    EXPECT_EQ(WornHead(), 105);
    EXPECT_EQ(preview->TShortColorGroup->ActiveShopItemId, 403);

    // Reopened, a group starts from the stored selection, not the last preview.
    Click("ShopButton");
    Step();
    Click("SidebarSkinHead");
    EXPECT_TRUE(Tile(105).ShopItemActive->active_self());
    EXPECT_FALSE(Tile(103).ShopItemActive->active_self());
}

}  // namespace
}  // namespace meta_test
