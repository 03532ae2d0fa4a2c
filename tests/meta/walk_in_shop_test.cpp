// The walk-in shop of the lobby "Main_Menu_Tolmar": walking into and out of its zone, the three
// carousels with their wrap and the price line, the select button's skin video behind the 70 s
// gate, and the exits, with the hub's two ways in.

#include <string>

#include "ads/AppodealAdsManager.h"
#include "ads/yandex.h"
#include "content/kit/scene_kit.h"
#include "content/scenes/scenes.h"
#include "meta/EntryShopTrigger.h"
#include "meta/ItemShop.h"
#include "meta/Shop.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "tests/meta/meta_fixture.h"

namespace meta_test {
namespace {

using engine::vec3;

class WalkInShopTest : public MetaTest {
protected:
    WalkInShopTest() {
        // A stand-in hub: the services and the walk-in way to the lobby.
        w->register_scene("Main", [](engine::world& w) {
            content::add_persistent_services(w);
            content::kit::AddZone(w, "EntryShopZone", {2, 2, 2}, {.position = {0, 1, 5}}).add_component<EntryShopTrigger>();
            engine::object& walker = w.create_object("Walker");
            walker.set_tag("Player");
            walker.add_component<engine::rigid_body>().is_kinematic = true;
            walker.add_component<engine::box_collider>().size = vec3{0.5f};
        });
    }
    void Enter() {
        Load("Main_Menu_Tolmar", 1.5f);
        shop = w->find_component<Shop>();
        player = w->find_with_tag("Player");
        WalkTo(w->find("ShopZone")->transform().position() - vec3{0, 1.5f, 0});
    }
    void WalkTo(vec3 at) {
        player->transform().set_position(at);
        Step(3);
    }
    bool On(const char* name) {
        engine::object* o = FindAny(*w, name);
        return o && o->active_self();
    }
    std::string PriceLine() { return shop->TextBuyPrice->get(); }
    /// Index of the child switched on, -1 when none, -2 when several.
    static int Shown(const engine::object& carousel) {
        int found = -1;
        for (std::size_t i = 0; i < carousel.children().size(); ++i)
            if (carousel.children()[i]->active_self()) found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }

    Shop* shop = nullptr;
    engine::object* player = nullptr;
};

TEST_F(WalkInShopTest, WalkingInOpensTheShopAndWalkingOutClosesItButTheModelStays) {
    Load("Main_Menu_Tolmar", 1.5f);
    EXPECT_FALSE(On("CanvasShop"));
    EXPECT_FALSE(On("ModelDemonstration"));
    shop = w->find_component<Shop>();
    player = w->find_with_tag("Player");
    WalkTo(w->find("ShopZone")->transform().position() - vec3{0, 1.5f, 0});
    EXPECT_TRUE(On("CanvasShop"));
    EXPECT_TRUE(On("CameraShop"));
    EXPECT_TRUE(On("ModelDemonstration"));
    EXPECT_FALSE(On("GameUI"));
    EXPECT_EQ(PriceLine(), "0");
    EXPECT_EQ(shop->TextPlayerBalance->get(), "0");

    WalkTo({0, 0, -8});
    EXPECT_FALSE(On("CanvasShop"));
    EXPECT_FALSE(On("CameraShop"));
    EXPECT_TRUE(On("ModelDemonstration"));
}

TEST_F(WalkInShopTest, CarouselsWrapAndThePriceLineSumsTheShownItems) {
    Enter();
    engine::object& caps = *shop->CapsArr;
    const int last = static_cast<int>(caps.children().size()) - 1;
    Click("CapPrevButton");  // back from the first: the last
    EXPECT_EQ(shop->ActualCap, last);
    EXPECT_EQ(Shown(caps), last);
    const int lastPrice = caps.children().back()->get_component<ItemShop>()->price;
    EXPECT_EQ(PriceLine(), std::to_string(lastPrice));
    Click("CapNextButton");  // forward from the last: the first
    EXPECT_EQ(Shown(caps), 0);

    // With every cap switched off, a step shows the cap at the current index without stepping.
    caps.children()[0]->set_active(false);
    Click("CapNextButton");
    EXPECT_EQ(Shown(caps), 0);

    // An owned item costs nothing: the key is the carousel item's name and id.
    const ItemShop& bat = *shop->WingsArr->children()[1]->get_component<ItemShop>();
    engine::preferences::of(*w).set_int(bat.name + std::to_string(bat.id), 1);
    Click("WingsNextButton");
    Click("SkinNextButton");
    const int capPrice = caps.children()[0]->get_component<ItemShop>()->price;
    const int skinPrice = shop->SkinsArr->children()[1]->get_component<ItemShop>()->price;
    EXPECT_EQ(shop->WingsPrice, 0);
    EXPECT_EQ(PriceLine(), std::to_string(capPrice + skinPrice));
    EXPECT_EQ(shop->AllPrice(), capPrice + skinPrice);
    EXPECT_EQ(Shown(*shop->SkinsArr), 1);
}

TEST_F(WalkInShopTest, TheSkinVideoIsAskedForAtMostOnceIn70Seconds) {
    Enter();
    ASSERT_NE(yandex::Live(*w), nullptr);
    const struct {
        const char* name;
        float lastAgo;  // seconds since the last skin video; <0: none yet
        bool asked;
    } cases[] = {{"the first", -1, true}, {"30 s after the last", 30, false}, {"71 s after the last", 71, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float now = w->time().time();
        yandex::RewardAdTime = c.lastAgo < 0 ? 0 : now - c.lastAgo;
        AppodealAdsManager::RewardTag.clear();
        shop->SelectItems();
        EXPECT_EQ(AppodealAdsManager::RewardTag == AppodealAdsManager::SkinTag, c.asked);
        if (c.asked) {
            EXPECT_EQ(yandex::Live(*w)->ActualCap(), shop->CapsArr->children()[0]->name());
        }
        yandex::Live(*w)->ContinueGameYandex();
    }
}

TEST_F(WalkInShopTest, TheExitLeadsBackToTheHubOnlyWhenEnteredFromIt) {
    // Reached another way: the exit only closes the shop.
    Enter();
    Click("ShopExitButton");
    EXPECT_FALSE(On("CanvasShop"));
    EXPECT_FALSE(On("ModelDemonstration"));
    EXPECT_TRUE(On("GameUI"));
    EXPECT_EQ(w->active_scene_name(), "Main_Menu_Tolmar");

    // Through the hub's button: the exit returns there, and the mark is used up.
    Load("ShopTest", 0.5f);
    Click("ShopIcon");
    Run(3.0f);
    ASSERT_EQ(w->active_scene_name(), "Main_Menu_Tolmar");
    EXPECT_TRUE(Shop::ExitToGame);
    Run(1.0f);
    shop = w->find_component<Shop>();
    player = w->find_with_tag("Player");
    WalkTo(w->find("ShopZone")->transform().position() - vec3{0, 1.5f, 0});
    Click("ShopExitButton");
    Run(3.0f);
    ASSERT_EQ(w->active_scene_name(), "Main");
    EXPECT_FALSE(Shop::ExitToGame);

    // The hub's walk-in way: the player walks into the entry volume.
    Run(0.5f);
    w->find("Walker")->transform().set_position({0, 1, 5});
    Run(3.0f);
    EXPECT_EQ(w->active_scene_name(), "Main_Menu_Tolmar");
    EXPECT_TRUE(Shop::ExitToGame);
}

}  // namespace
}  // namespace meta_test
