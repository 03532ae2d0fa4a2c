#pragma once
// A button that fade-reloads the active scene on the first active loader.

#include "platform/core/world.h"

class RestartButton : public engine::component {
public:
    /// Listens to the button on this object.
    void start() override;
    void OnClickBtn();
};
