#pragma once
// A menu button that starts a challenge run: as contestant with `isNewGame`, otherwise as guard
// with `isNewGameSecurity`; with neither flag a click does nothing. The click reaches the live
// run controller, never a copy that is about to go.

#include "platform/core/world.h"

class GameControllerDravikGame;

class ButtonsListenerFunc : public engine::component {
public:
    bool isNewGame = false;
    bool isNewGameSecurity = false;

    /// Takes the run controller and listens to the button on this object.
    void start() override;
    void OnClick();

private:
    engine::handle<GameControllerDravikGame> _gameControllerDravikGame;
};
