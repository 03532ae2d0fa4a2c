#pragma once
// The model power-up: for 120 s of game time the player wears the second model `Shrek` with its
// own animator. The animator switches at once, the models 0.3 s later. The first use on a device
// is free ("shrekWasPressed" stores that it was taken); every later press asks for a rewarded
// video tagged "shrek", and the power-up starts when that video has been watched to the end.
// While it runs the button's image drains as a radial countdown and presses are ignored. The
// button is `shrekButton`: its child 0 marks the free use, child 1 the video price. Missing pieces
// skip their steps.

#include <string_view>

#include "ads/AppodealAdsRewardedManager.h"
#include "ads/PowerUpReward.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

class AnimationControl;


class ShrekController : public engine::component, public PowerUpReward {
public:
    static constexpr const char* PressedKey = "shrekWasPressed";
    static constexpr float ModelSwitchDelay = 0.3f;

    engine::handle<engine::object> Shrek;
    engine::handle<engine::object> BasicPlayer;
    engine::handle<engine::object> shrekButton;
    engine::handle<engine::object> shrekButtonredCircle;
    engine::handle<engine::object> videoIcon;
    engine::handle<engine::ui::image> shrekButtonredImage;
    bool shrekActive = false;
    bool shrekWasPressed = false;
    engine::handle<AnimationControl> _animationControl;
    engine::handle<AppodealAdsRewardedManager> _appodealAdsRewardedManager;
    float maxTime = 120;
    float _timer = 0;

    void start() override;
    void late_update() override;

    void OnPressShrekButton();
    void GetReward() override;
    void DisableShrek();
    void ActivateShrek();
    std::string_view RewardName() const override { return "shrek"; }
};
