#pragma once
// A level button: a click plays the level `MapName` alone through the live run controller.

#include <string>

#include "platform/core/world.h"

class StartSingleGame : public engine::component {
public:
    /// The scene name of the level to play.
    std::string MapName;

    /// Listens to the button on this object.
    void start() override;
    void OnClickBtn();
};
