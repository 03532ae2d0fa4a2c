#pragma once
// The player component. For now it carries the two process-wide flags that many components read:
// `_isMobile` (the game runs on a touch device; recomputed by every Player when it is created)
// and `PlayerIsSecurity` (the challenge run is played as the guard; written only by the run
// controller). Both outlive every scene load and are false at launch.

#include "platform/core/world.h"

class Player : public engine::component {
public:
    static bool _isMobile;
    static bool PlayerIsSecurity;

    /// Sets `_isMobile` from the device facts; on a touch device the cursor lock is freed.
    void awake() override;

    /// True on a handheld device, a web player on a mobile platform, a mobile platform or Android.
    bool _checkIsMobileDevice() const;
};
