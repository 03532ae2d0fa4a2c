#pragma once
// The death effect of a bot: removes its own object 15 s after it starts.

#include "platform/core/world.h"

class DestroyToCharacter : public engine::component {
public:
    static constexpr float Lifetime = 15;
    void start() override;
};
