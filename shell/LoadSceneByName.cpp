/*
 * Turns a click on this object's button into a fade load: `start` looks up the loader and
 * subscribes, and the click passes `SceneName` on.
 */
#include "shell/LoadSceneByName.h"

#include "platform/ui/button.h"
#include "shell/SceneManagerCustom.h"

void LoadSceneByName::start() {
    sceneManager = SceneManagerCustom::Live(world());
    auto* b = object().get_component<engine::ui::button>();
    if (!b) {
        engine::logf("LoadSceneByName: no button on '", object().name(), "'");
        return;
    }
    b->on_click.add(*this, [this] { OnClickBtn(); });
}

void LoadSceneByName::OnClickBtn() {
    // The handle is empty when no loader was found at start or it is gone, so look again.
    if (!sceneManager) sceneManager = SceneManagerCustom::Live(world());
    if (sceneManager) sceneManager->loadSceneByName(SceneName);
}
