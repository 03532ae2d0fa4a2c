/*
 * Connects the button on the same object to the run controller, which is looked up at each click;
 * without a live controller a click does nothing.
 */
#include "shell/StartSingleGame.h"

#include "platform/ui/button.h"
#include "shell/GameControllerDravikGame.h"

void StartSingleGame::start() {
    auto* b = object().get_component<engine::ui::button>();
    if (!b) {
        engine::logf("StartSingleGame: no button on '", object().name(), "'");
        return;
    }
    b->on_click.add(*this, [this] { OnClickBtn(); });
}

void StartSingleGame::OnClickBtn() {
    if (GameControllerDravikGame* controller = GameControllerDravikGame::Live(world()))
        controller->StartSingleGame(MapName);
}
