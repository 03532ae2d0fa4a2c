#pragma once
// The big-jump power-up: for 30 s of game time the walker's gravity drops to 13, so every jump
// goes higher and lasts longer. The first use on a device is free ("bigJumpWasPressed" stores
// that it was taken); every later press asks for a rewarded video tagged "bigJump", and the power-up
// starts when that video has been watched to the end. While it runs the button's image drains as
// a radial countdown and presses are ignored. The button is `bigJumpButton`: its child 0 marks the
// free use, child 1 the video price. Missing pieces (walker, button, ads) skip their steps.

#include <string_view>

#include "ads/AppodealAdsRewardedManager.h"
#include "ads/PowerUpReward.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

class AdvancedWalkerController;


class BigJumpController : public engine::component, public PowerUpReward {
public:
    static constexpr const char* PressedKey = "bigJumpWasPressed";
    static constexpr float PowerUpGravity = 13;

    engine::handle<engine::object> SpringParticles;
    engine::handle<engine::object> bigJumpButton;
    engine::handle<engine::object> jumpButtonredCircle;
    engine::handle<engine::object> videoIcon;
    engine::handle<engine::ui::image> jumpButtonImage;
    bool jumpActive = false;
    engine::handle<AdvancedWalkerController> _advancedWalkerController;
    engine::handle<AppodealAdsRewardedManager> _appodealAdsRewardedManager;
    bool bigJumpWasPressed = false;
    float maxTime = 30;
    float defaultGravity = 30;
    float _timer = 0;

    void start() override;
    void late_update() override;

    /// The button: free the first time, otherwise a rewarded video; nothing while running.
    void OnPressShrekButton();
    void GetReward() override;
    void DisableJump();
    std::string_view RewardName() const override { return "bigJump"; }
};
