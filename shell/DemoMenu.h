#pragma once
// The in-level menu on the object "DemoControls". It shows and hides the menu panel (the
// `menuKey`, C by default, and the menu's buttons) and, on desktop, frees and shows the cursor
// while the panel is shown and locks and hides it for mouse look while it is hidden; a left click
// off the UI with the panel hidden locks it again. Modals and click-based stations force the
// cursor free with `ForceShowCursor` and release it with `DisableForceShowCursor`; while forced,
// clicks do not lock it. Every scene's menu starts unforced. On a touch device the menu never
// touches the cursor.
//
// It also holds the player's fail effect (`RestartScene`: a fail sound and the death pose, no
// reload), a restart of the level, quitting, the shadows switch (the scene's sun) and the
// frame-rate counter on its own object. Missing objects (panel, loader, music, light, counter)
// skip their steps.

#include "platform/core/world.h"

class FrameRateCounter;
class MusicManager;
class SceneManagerCustom;
namespace engine {
class directional_light;
}

class DemoMenu : public engine::component {
public:
    /// Forced-cursor mode: while set, a left click does not lock the cursor. Cleared when a
    /// scene's menu starts.
    static bool ForceNotHideCursor;
    /// The player's chosen controller preset; from 4 on, the regular control area is hidden.
    static int ControllerPresetIndex;
    /// Whether the sun casts shadows; applied by every menu when it starts.
    static bool ShadowsEnabled;

    int menuKey = 99;
    engine::handle<engine::object> demoMenuObject;
    engine::handle<engine::object> regularArea;
    /// The on-screen menu button of touch devices; hidden once a round-end panel shows.
    engine::handle<engine::object> menuButton;

    void start() override;
    void update() override;

    void ForceShowCursor();
    /// Leaves the cursor confined and hidden (not locked) until the next left click.
    void DisableForceShowCursor();
    /// The player's fail effect: one random fail sound and the death pose. Loads nothing.
    void RestartScene();
    /// Fade-reloads the active scene, asking for an interstitial first.
    void RestartGameFun();
    /// What the menu key and the on-screen menu button do: shows the panel, or hides it when
    /// shown. It does not open while a round-end panel ("WinBlock", "RestartBlock") is shown.
    void ToggleMenu();
    /// Shows or hides the panel; ignored while an ad is showing.
    void SetMenuEnabled(bool isEnabled);
    /// The panel is shown.
    bool MenuShown() const;
    void QuitGame();
    void SetShadowsEnabled(bool isEnabled);
    void SetFrameRateEnabled(bool isEnabled);
    /// Stores the preset (it takes effect when a menu next starts), then the fail effect.
    void OnControllerPresetChosen(int presetIndex);

private:
    bool AdIsShowing() const;
    void RequestInterstitial();
    void ShowPlayerDeath();
    engine::directional_light* ShadowSwitch();

    engine::handle<::SceneManagerCustom> SceneManagerCustom;
    engine::handle<MusicManager> _musicManager;
    engine::handle<engine::directional_light> _shadowSwitch;
    engine::handle<FrameRateCounter> _frameCounter;
};
