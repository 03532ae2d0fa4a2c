#include "shell/StartLevel.h"

#include "shell/SceneManagerCustom.h"

void StartLevel::start() {
    sceneManager = SceneManagerCustom::Live(world());
    // The music manager on "SoundController" is taken here once the game has one.
}

void StartLevel::OnTriggerEnterObject(engine::object& other) {
    if (_wasActivate || !other.compare_tag("Player")) return;
    // The music manager's TeleportSound plays here once the game has one; until then, no sound.
    _wasActivate = true;
    if (!ParticleStar.empty())
        world().instantiate(ParticleStar, transform().position(), engine::euler(-90.0f, 0.0f, 0.0f));
    if (!sceneManager) sceneManager = SceneManagerCustom::Live(world());
    if (sceneManager) sceneManager->loadSceneByName(SceneName);
}

void StartLevel::LoadSceneByName(const std::string& scene) { world().load_scene(scene); }
