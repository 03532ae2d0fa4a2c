#pragma once
// Fade-loads `SceneName` once, when it starts (the boot scene's way into the menu).

#include <string>

#include "platform/core/world.h"

class LoadSceneOnStart : public engine::component {
public:
    std::string SceneName;

    void start() override;
};
