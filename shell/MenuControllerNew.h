#pragma once
// Swaps the main-menu panel and the modes panel. Either panel may be missing; the other still switches.

#include "platform/core/world.h"

class MenuControllerNew : public engine::component {
public:
    engine::handle<engine::object> MenuObj;
    engine::handle<engine::object> ModesObj;

    void OpenModes();
    void BackInMenu();
};
