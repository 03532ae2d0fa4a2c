/*
 * Connects the button on its own object to the run controller: start registers the click, and
 * OnClick looks the controller up anew each time.
 */
#include "shell/ButtonsListenerFunc.h"

#include "platform/ui/button.h"
#include "shell/GameControllerDravikGame.h"

void ButtonsListenerFunc::start() {
    _gameControllerDravikGame = GameControllerDravikGame::Live(world());
    auto* b = object().get_component<engine::ui::button>();
    if (!b) {
        engine::logf("ButtonsListenerFunc: no button on '", object().name(), "'");
        return;
    }
    b->on_click.add(*this, [this] { OnClick(); });
}

void ButtonsListenerFunc::OnClick() {
    GameControllerDravikGame* controller = GameControllerDravikGame::Instance.get();
    // The controller found at start serves only while no instance is registered.
    if (!controller) controller = _gameControllerDravikGame.get();
    if (!controller) return;
    // With both flags set, the contestant run wins.
    if (isNewGame)
        controller->StartNewGame();
    else if (isNewGameSecurity)
        controller->StartNewGameSecurity();
}
