#pragma once
// Locks and hides the cursor when a level starts on desktop (on a touch device it frees it),
// frees it on `unlockKeyCode` (Escape) and locks it again on `lockKeyCode` (the left mouse
// button), except while the menu forces the cursor visible (`DemoMenu::ForceNotHideCursor`),
// while the in-level menu is open and when the click lands on the UI.
// Key codes are the input's numeric codes.

#include "platform/core/world.h"

class DemoMenu;

class MouseCursorLock : public engine::component {
public:
    bool lockCursorAtGameStart = true;
    int unlockKeyCode = 27;
    int lockKeyCode = 323;

    void start() override;
    void update() override;

private:
    bool MenuOpen();
    engine::handle<DemoMenu> _demoMenu;
};
