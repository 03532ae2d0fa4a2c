#pragma once
// A walk-in portal: the first object tagged "Player" that enters it plays the teleport sound,
// leaves the `ParticleStar` effect at the portal and fade-loads `SceneName`. It fires once per
// scene load. It hears the trigger volume on its own object: whatever collider enters it is
// passed to `OnTriggerEnterObject` (the collider's own object decides, by its tag).

#include <string>

#include "platform/core/world.h"
#include "platform/physics/contact_listener.h"

class MusicManager;
class SceneManagerCustom;

class StartLevel : public engine::component, public engine::contact_listener {
public:
    /// Template of the effect left at the portal (empty: none).
    std::string ParticleStar;
    std::string SceneName;

    /// Takes the music manager and the loader.
    void start() override;
    void on_trigger_enter(engine::collider& other) override;
    void OnTriggerEnterObject(engine::object& other);
    /// Loads `scene` at once, without the fader.
    void LoadSceneByName(const std::string& scene);

private:
    bool _wasActivate = false;
    engine::handle<MusicManager> _musicManager;
    engine::handle<SceneManagerCustom> sceneManager;
};
