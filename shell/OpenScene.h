#pragma once
// A UI event target that fade-loads the scene whose name the event passes.

#include <string>

#include "platform/core/world.h"

class SceneManagerCustom;

class OpenScene : public engine::component {
public:
    /// Takes the loader.
    void start() override;
    void OpenSceneByName(const std::string& scneneName);

private:
    engine::handle<SceneManagerCustom> sceneManager;
};
