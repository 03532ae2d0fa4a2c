#pragma once
// Shows a bot's display number on its uniform's patches: once the `BotCommon` above it has drawn
// its number, every label in `labels` reads it in plain decimal ("7"), as the kill order shows it;
// it follows later changes. Without a `BotCommon` in its parents it shows nothing.

#include <vector>

#include "challenge/bots/BotCommon.h"
#include "platform/core/world.h"
#include "platform/render/world_text.h"

class NumberPatch : public engine::component {
public:
    std::vector<engine::handle<engine::world_text>> labels;

    void update() override;

private:
    engine::handle<BotCommon> bot_;
    int shown_ = -1;
};
