/*
 * Writes fixed values into a hand-kept list of statics, and searches a world for objects by exact
 * name. GameTest runs the reset in its constructor and again in its destructor, there after
 * dropping the world, so whatever teardown leaves in these statics is overwritten too.
 */
#include "tests/support/process_state.h"

#include "ads/AppodealAdsManager.h"
#include "ads/yandex.h"
#include "player/Player.h"
#include "shell/DemoMenu.h"
#include "shell/GameControllerDravikGame.h"
#include "shell/Language.h"
#include "shell/MoneyController.h"
#include "shell/MusicManager.h"
#include "shell/SceneManagerCustom.h"

namespace test_support {

// A static missing from this list keeps its value into the next test of the same process.
void ResetProcessState() {
    Player::_isMobile = false;
    Player::PlayerIsSecurity = false;
    GameControllerDravikGame::Instance.reset();
    GameControllerDravikGame::isSingleLevelMode = false;
    // Matches the last entry of kLevels in the shell fixture.
    GameControllerDravikGame::lastLevelSceneName = "GlassesPlatforms";
    SceneManagerCustom::InstanceSceneManagerCustom.reset();
    Language::Instance.reset();
    MoneyController::Money = 0;
    MoneyController::MoneyTextStatic.reset();
    MoneyController::_moneyLoaded = false;
    MusicManager::MusicManagerInstance.reset();
    DemoMenu::ForceNotHideCursor = false;
    DemoMenu::ControllerPresetIndex = 0;
    DemoMenu::ShadowsEnabled = true;
    yandex::Instance.reset();
    yandex::ShortAdTime = 0;
    yandex::RewardAdTime = 0;
    AppodealAdsManager::RewardTag.clear();
}

int CountNamed(const engine::world& w, const std::string& name) {
    int n = 0;
    // Returning false keeps the walk going past a match, so duplicates add up: two objects of the
    // same name give 2.
    w.visit(true, [&](const engine::object& o) {
        n += o.name() == name;
        return false;
    });
    return n;
}

engine::object* FindAny(const engine::world& w, const std::string& name) {
    engine::object* found = nullptr;
    w.visit(true, [&](const engine::object& o) {
        // The walk hands out const objects; the cast lets tests modify the one found.
        if (o.name() == name) found = const_cast<engine::object*>(&o);
        return found != nullptr;
    });
    return found;
}

}  // namespace test_support
