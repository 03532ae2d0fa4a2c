/*
 * Passes each collider that enters the trigger to one handler, which plays the portal's effects
 * and hands the scene change to the live loader, looked up again there if the handle taken at
 * start is empty.
 */
#include "shell/StartLevel.h"

#include "platform/physics/collider.h"
#include "shell/MusicManager.h"
#include "shell/SceneManagerCustom.h"

void StartLevel::start() {
    _musicManager = MusicManager::Live(world());
    sceneManager = SceneManagerCustom::Live(world());
}

void StartLevel::on_trigger_enter(engine::collider& other) { OnTriggerEnterObject(other.object()); }

void StartLevel::OnTriggerEnterObject(engine::object& other) {
    if (_wasActivate || !other.compare_tag("Player")) return;
    if (MusicManager* music = _musicManager.get())
        if (engine::audio_source* sound = music->TeleportSound.get()) sound->play();
    // Set before the load is asked for, so a second entry while the old scene still runs is
    // ignored.
    _wasActivate = true;
    if (!ParticleStar.empty())
        world().instantiate(ParticleStar, transform().position(), engine::euler(-90.0f, 0.0f, 0.0f));
    if (!sceneManager) sceneManager = SceneManagerCustom::Live(world());
    if (sceneManager) sceneManager->loadSceneByName(SceneName);
}

void StartLevel::LoadSceneByName(const std::string& scene) { world().load_scene(scene); }
