#pragma once
// A button that fade-loads the scene `SceneName` through the live loader.

#include <string>

#include "platform/core/world.h"

class SceneManagerCustom;

class LoadSceneByName : public engine::component {
public:
    std::string SceneName;

    /// Takes the loader and listens to the button on this object.
    void start() override;
    void OnClickBtn();

private:
    engine::handle<SceneManagerCustom> sceneManager;
};
