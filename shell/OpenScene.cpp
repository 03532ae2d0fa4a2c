/*
 * Passes the scene name from an event to the loader, looking the loader up again if the handle is
 * empty.
 */
#include "shell/OpenScene.h"

#include "shell/SceneManagerCustom.h"

void OpenScene::start() { sceneManager = SceneManagerCustom::Live(world()); }

void OpenScene::OpenSceneByName(const std::string& scneneName) {
    if (!sceneManager) sceneManager = SceneManagerCustom::Live(world());
    if (sceneManager) sceneManager->loadSceneByName(scneneName);
}
