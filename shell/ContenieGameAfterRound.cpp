/*
 * Connects the button on its own object to the run controller, which is looked up at the click and
 * not just at start.
 */
#include "shell/ContenieGameAfterRound.h"

#include "platform/ui/button.h"
#include "shell/GameControllerDravikGame.h"

void ContenieGameAfterRound::start() {
    _gameControllerDravikGame = GameControllerDravikGame::Live(world());
    auto* b = object().get_component<engine::ui::button>();
    if (!b) {
        engine::logf("ContenieGameAfterRound: no button on '", object().name(), "'");
        return;
    }
    b->on_click.add(*this, [this] { OnClick(); });
}

void ContenieGameAfterRound::OnClick() {
    GameControllerDravikGame* controller = GameControllerDravikGame::Instance.get();
    // The controller found at start is the fallback; with neither alive, the click does nothing.
    if (!controller) controller = _gameControllerDravikGame.get();
    if (controller) controller->OnNextLevelClick();
}
