#pragma once
// The ads and pause hub, a persistent service on the object "Yandex" (tag "yandex"). It paces
// interstitials with its 45 s clock, pauses the game for a rewarded video and resumes it, grants
// the checkpoint skip and the skin reward, and starts the video a shop skin asks for. Its clocks
// count game time, so they stand still while the game is paused.
//
// The ads object "AppodealAdsManager" belongs to each scene: the hub looks up the current scene's
// managers whenever it needs them, so it never uses one from a scene that is gone.

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "shell/AdHooks.h"

class AppodealAdsInterstitialManager;
class AppodealAdsRewardedManager;

class yandex : public engine::component, public PacedAdHub {
public:
    static engine::handle<yandex> Instance;
    /// Game time of the last interstitial let through the 45 s gate (0 at launch).
    static float ShortAdTime;
    /// Game time of the last skin video let through the 70 s gate (0 at launch).
    static float RewardAdTime;

    /// Blocks the menu's show and hide while true; cleared at every resume.
    bool AdShowing = false;

    /// Moves its object to the root of the scene.
    void on_enable() override;
    /// Takes the object "player", then the keep-one-instance test.
    void start() override;

    /// True when more than 45 s of game time have passed since the last paced interstitial.
    bool CheckCanShowAdFromTimer() const;
    /// The paced interstitial: through the gate, restarts the hub clock and runs the scene's
    /// interstitial show-or-cache step (none when the scene has no ads object).
    void AnimatorShowSmallNew() override;
    bool IsAdShowing() const override { return AdShowing; }
    /// The 3D shop's skin video; refused within 70 s of the last accepted one.
    void SkinPlayerAdYandex(const std::string& ActualCapObjArg, const std::string& ActualWingsObjArg,
                            const std::string& ActualMaterialSkinObjArg);
    /// Pauses for a rewarded video: time stops, every unmuted source on an active object except
    /// "StepsSound" is muted and remembered, the cursor is freed.
    void StopGame();
    /// Resumes: time runs, exactly the remembered sources are unmuted, the camera control is on
    /// again, and the object "player" (if any) gets an upward kick. Harmless when not paused.
    void ContinueGameYandex();
    /// Switches the camera control on the object tagged "CameraControls".
    void ControllerMouseMove(bool ControllerEnabled);
    /// Stores the scene's checkpoint step + 1 for its level (no store: nothing is written).
    void RewardLevelSkipNew();
    /// Fade-reloads the active scene.
    void RewardLevelSkipNewCloseWindow();
    /// Stores the names of the last skin request under "ActualCapItem", "ActualWingsItem" and
    /// "ActualMaterialItem".
    void RewardSkinPlayer();
    /// The skin reward of a finished "skin" video: the names are stored and handed to the shop.
    void GrantSkinReward();
    /// Loads "Main" at once, without the fader.
    void LoadMainScene();
    void CursorVisible();
    /// Restarts the skin clock when it is 0 or more than 60 s old.
    void RewardForPlayerYandex(int ActualLevel);

    /// The interstitial and rewarded-video managers of the current scene's "AppodealAdsManager".
    AppodealAdsInterstitialManager* SceneInterstitialManager() const;
    AppodealAdsRewardedManager* SceneRewardedManager() const;

    /// The live hub, or (before it has registered) the one on the object "Yandex".
    static yandex* Live(engine::world& w);

    const std::string& ActualCap() const { return ActualCapObj; }

private:
    engine::handle<engine::object> Player;
    std::string ActualCapObj, ActualWingsObj, ActualMaterialSkinObj;
    std::vector<engine::handle<engine::audio_source>> MuteAudiosList;
};
