#pragma once
// The challenge-run controller, a persistent service on the object "GameControllerDravikGame".
// A run plays "GreenRedLight", then the middle levels of the random pool in random order, then
// "GlassesPlatforms", then back to "MenuMain". A single level returns to "MenuMain" after it and
// leaves the pool as it was. Scene changes go through the fade loader; without a loader the
// steps that load do nothing. Nothing of the run is stored.

#include <string>
#include <vector>

#include "platform/core/world.h"

class SceneManagerCustom;

class GameControllerDravikGame : public engine::component {
public:
    static engine::handle<GameControllerDravikGame> Instance;
    /// True while one level is played alone (the continue step then leads to the menu).
    static bool isSingleLevelMode;
    /// The scene that ends a run.
    static std::string lastLevelSceneName;

    /// The keep-one-instance test.
    void awake() override;
    /// Takes the loader of "SceneManager" and builds the pool for the current guard flag.
    void start() override;

    // The starts and the continue step are ignored while a scene transition is under way, so a
    // double click loads one level and draws from the pool once.

    /// A contestant run.
    void StartNewGame();
    /// A guard run (its pool has no "CookieGame").
    void StartNewGameSecurity();
    /// One level alone, always as contestant.
    void StartSingleGame(const std::string& levelName);
    /// The continue step after a won level.
    void OnNextLevelClick();

    /// The middle levels not yet played in this run.
    const std::vector<std::string>& RandomLevels() const { return randomLevels; }

    /// The live controller, or (when none has registered) the one on the object
    /// "GameControllerDravikGame".
    static GameControllerDravikGame* Live(engine::world& w);

private:
    void StartNewGameCommon();
    bool TransitionRunning();
    void ResetRandomLevels();
    void ShowFullScreenAd();
    ::SceneManagerCustom* Loader();
    void FadeLoad(const std::string& sceneName);

    std::vector<std::string> randomLevels;
    std::string firstLevelSceneName = "GreenRedLight";
    engine::handle<::SceneManagerCustom> SceneManagerCustom;
};
