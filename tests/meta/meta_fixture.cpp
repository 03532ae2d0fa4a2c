/*
 * Resets the shop and ad statics before and after each test, since statics outlive the world, and
 * provides the scene loading and clicking that the meta tests share.
 */
#include "tests/meta/meta_fixture.h"

#include "ads/AppodealAdsManager.h"
#include "ads/yandex.h"
#include "meta/Shop.h"
#include "meta/ShopController.h"
#include "platform/ui/button.h"

namespace meta_test {

void ResetMetaState() {
    ShopController::ActiveGroupName.clear();
    Shop::ExitToGame = false;
    yandex::Instance.reset();
    yandex::ShortAdTime = 0;
    yandex::RewardAdTime = 0;
    AppodealAdsManager::RewardTag.clear();
}

MetaTest::MetaTest() { ResetMetaState(); }

MetaTest::~MetaTest() { ResetMetaState(); }

void MetaTest::Load(const std::string& scene, float seconds) {
    ASSERT_TRUE(w->load_scene_now(scene));
    Run(seconds);
    // Running may have changed the scene; a failure leaves Load, not the calling test.
    ASSERT_EQ(w->active_scene_name(), scene);
}

void MetaTest::Click(const std::string& name) {
    EXPECT_TRUE(engine::ui::click_by_name(*w, name)) << name;
    Step();
}

}  // namespace meta_test
