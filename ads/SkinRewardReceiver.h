#pragma once
// Where a finished "skin" video's reward goes: the shop that asked for it, found by type in the
// scene when the reward is granted. It gets the cap, wings and skin names of the request.

#include <string>

class SkinRewardReceiver {
public:
    virtual ~SkinRewardReceiver() = default;
    virtual void GrantSkinReward(const std::string& cap, const std::string& wings, const std::string& skin) = 0;
};
