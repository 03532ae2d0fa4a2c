#pragma once
// A checkpoint: a trigger volume on a child object whose parent's pose is the respawn pose.
// At level start (run by the store) it switches off when passed, waits when ahead, and at the
// stored step puts the object "Player" on the parent's pose facing the parent's +X. When the
// player (tag "Player") enters it: coins (5, or 50 for the final point), the star effect, the
// step saved, and the walker's checkpoint bounce when the entering collider's object has one.
// Without a store ("SaveController") the checkpoint stays as the scene has it and ignores entries.

#include <cstdint>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class AppodealAdsInterstitialManager;
class SaveController;

class SavePoint : public engine::component, public engine::contact_listener {
public:
    /// This checkpoint's world position, taken at level start.
    engine::vec3 _startPosition{0};
    /// Becomes the level's step when reached.
    std::int32_t SaverNumber = 0;
    /// Template of the star effect spawned when reached (empty: none).
    std::string ParticleStar;
    engine::handle<::SaveController> SaveController;
    /// The level's last checkpoint: 50 coins and no interstitial.
    bool isFinalPoint = false;
    /// The scene's interstitial manager (on "AppodealAdsManager"), taken at level start.
    engine::handle<AppodealAdsInterstitialManager> _appodealAdsInterstitialManager;

    /// Places this checkpoint at level start.
    void SavePointStart();
    /// Records the checkpoint as reached: "SaverId", switched off, its number stored as the step.
    void SetPositionStarPlayer();
    /// Whether "SaverId" holds this checkpoint's position text.
    bool CheckIsActiveSaver() const;

    void on_trigger_enter(engine::collider& other) override;

private:
    void PlacePlayer();
};
