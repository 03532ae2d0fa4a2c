/*
 * Takes a challenge run from scene to scene: a start sets the role and the mode and loads a level,
 * and each continue step picks the next scene. The role lives in PlayerFlags and the mode in a
 * static, while the pool of levels belongs to the instance and lasts as long as it does. The
 * public steps first check for a running transition, then ask for the ad and load.
 */
#include "shell/GameControllerDravikGame.h"

#include "shell/AdHooks.h"

#include "platform/core/single_instance.h"
#include "shell/PlayerHooks.h"
#include "shell/SceneManagerCustom.h"

engine::handle<GameControllerDravikGame> GameControllerDravikGame::Instance;
bool GameControllerDravikGame::isSingleLevelMode = false;
std::string GameControllerDravikGame::lastLevelSceneName = "GlassesPlatforms";

void GameControllerDravikGame::awake() { engine::keep_single_instance(Instance, *this); }

void GameControllerDravikGame::start() {
    SceneManagerCustom = ::SceneManagerCustom::Live(world());
    ResetRandomLevels();
}

GameControllerDravikGame* GameControllerDravikGame::Live(engine::world& w) {
    if (GameControllerDravikGame* live = Instance.get()) return live;
    engine::object* o = w.find("GameControllerDravikGame");
    return o ? o->get_component<GameControllerDravikGame>() : nullptr;
}

bool GameControllerDravikGame::TransitionRunning() {
    ::SceneManagerCustom* loader = Loader();
    return loader && loader->IsTransitionRunning();
}

void GameControllerDravikGame::StartNewGame() {
    // Checked before the role is written, so an ignored click cannot change the role of a run that
    // is already loading.
    if (TransitionRunning()) return;
    PlayerFlags::PlayerIsSecurity = false;
    StartNewGameCommon();
}

void GameControllerDravikGame::StartNewGameSecurity() {
    if (TransitionRunning()) return;
    PlayerFlags::PlayerIsSecurity = true;
    StartNewGameCommon();
}

void GameControllerDravikGame::StartNewGameCommon() {
    ShowFullScreenAd();
    isSingleLevelMode = false;
    // The role must be set before this call, because the content of the pool depends on it.
    ResetRandomLevels();
    FadeLoad(firstLevelSceneName);
}

void GameControllerDravikGame::StartSingleGame(const std::string& levelName) {
    if (TransitionRunning()) return;
    ShowFullScreenAd();
    PlayerFlags::PlayerIsSecurity = false;
    // Stays set until a full run is started, so the continue step after this level leads to the
    // menu.
    isSingleLevelMode = true;
    FadeLoad(levelName);
}

void GameControllerDravikGame::OnNextLevelClick() {
    ::SceneManagerCustom* loader = Loader();
    // Leaving here without a loader, before the ad and the draw, keeps a level from being taken
    // out of the pool and never played.
    if (!loader || loader->IsTransitionRunning()) return;
    ShowFullScreenAd();
    std::string next;
    // Tested before the pool, so a single level goes back to the menu even when an earlier run
    // left levels undrawn.
    if (world().active_scene_name() == lastLevelSceneName || isSingleLevelMode) {
        next = "MenuMain";
    } else if (!randomLevels.empty()) {
        // Relies on the upper bound being excluded: with 3 levels left the index is 0, 1 or 2.
        const int index = random().range(0, static_cast<int>(randomLevels.size()));
        next = randomLevels[static_cast<std::size_t>(index)];
        // The name is already copied into next; erasing the entry keeps the level from being drawn
        // twice in one run.
        randomLevels.erase(randomLevels.begin() + index);
    } else {
        next = lastLevelSceneName;
    }
    loader->loadSceneByName(next);
}

void GameControllerDravikGame::ResetRandomLevels() {
    randomLevels = {"CyclesTests"};
    // A contestant's pool thus holds three levels and a guard's two, which makes five or four
    // levels with the first and last of the run.
    if (!PlayerFlags::PlayerIsSecurity) randomLevels.push_back("CookieGame");
    randomLevels.push_back("Rooms");
}

void GameControllerDravikGame::ShowFullScreenAd() {
    // The paced interstitial of the first ads hub in the scene, inactive objects included.
    if (PacedAdHub* hub = world().find_component<PacedAdHub>(true)) hub->AnimatorShowSmallNew();
}

::SceneManagerCustom* GameControllerDravikGame::Loader() {
    // Repeated while the handle is empty, so a loader that appears after start is still found.
    if (!SceneManagerCustom) SceneManagerCustom = ::SceneManagerCustom::Live(world());
    return SceneManagerCustom.get();
}

void GameControllerDravikGame::FadeLoad(const std::string& sceneName) {
    if (::SceneManagerCustom* loader = Loader()) loader->loadSceneByName(sceneName);
}
