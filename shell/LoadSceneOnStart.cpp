/*
 * Requests one transition from the loader at start; with no loader it only logs.
 */
#include "shell/LoadSceneOnStart.h"

#include "shell/SceneManagerCustom.h"

void LoadSceneOnStart::start() {
    if (SceneManagerCustom* loader = SceneManagerCustom::Live(world()))
        loader->loadSceneByName(SceneName);
    else
        engine::logf("LoadSceneOnStart: no scene loader for '", SceneName, "'");
}
