#pragma once
// The continue button shown after a won level: a click is the live run controller's continue step.

#include "platform/core/world.h"

class GameControllerDravikGame;

class ContenieGameAfterRound : public engine::component {
public:
    /// Takes the run controller and listens to the button on this object.
    void start() override;
    void OnClick();

private:
    engine::handle<GameControllerDravikGame> _gameControllerDravikGame;
};
