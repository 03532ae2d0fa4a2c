#pragma once
// The fade loader, a persistent service on the object "SceneManager". A transition fires the
// fader's "begin", waits 1 s of scaled time, loads the scene in the background, and fires
// "close" in the first frame the load is done. The fader is the animator on the loader's own
// object (none: the transition runs without it). A scene name that is not registered is refused
// with a log line before "begin", so the screen never stays closed. Overlapping transitions are
// allowed; `IsTransitionRunning` tells callers that must not stack them. While the screen fades
// out (from its second frame), the next scene's nav mesh is baked on a worker thread
// (nav_world::prepare), the renderer uploads the scene's meshes and draws its drawing states
// ahead (render_warmup) and the physics world is made when the scene has colliders, with the
// face lists its boxes need, so the switch itself does not wait.

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/world.h"

class SceneManagerCustom : public engine::component {
public:
    static engine::handle<SceneManagerCustom> InstanceSceneManagerCustom;

    /// Every copy sets the frame-rate target to 30 and takes its animator; then the
    /// keep-one-instance test.
    void start() override;

    /// Starts the transition to `sceneName` on this loader and returns at once.
    void loadSceneByName(const std::string& sceneName);
    /// The transition routine; start it on this same loader (`start_routine`).
    engine::routine LoadSceneAsync(std::string sceneName);

    /// True from "begin" until "close" of any transition of this loader.
    bool IsTransitionRunning() const { return runningTransitions > 0; }

    /// The live loader, or (before it has registered) the one on the object "SceneManager".
    static SceneManagerCustom* Live(engine::world& w);

private:
    engine::routine PrepareNextScene(std::string sceneName);
    engine::animator* Fader();

    engine::handle<engine::animator> fader;
    int runningTransitions = 0;
};
