#pragma once
// A timed power-up that a finished rewarded video starts. The rewarded-video manager finds the
// scene's power-up whose tag matches the reward tag when the reward is granted.

#include <string_view>

class PowerUpReward {
public:
    virtual ~PowerUpReward() = default;
    /// The reward tag its videos carry ("shrek", "bigJump").
    virtual std::string_view RewardName() const = 0;
    /// Starts the power-up.
    virtual void GetReward() = 0;
};
