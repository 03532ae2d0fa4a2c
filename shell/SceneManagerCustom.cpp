#include "shell/SceneManagerCustom.h"

#include "platform/core/single_instance.h"
#include "platform/device/device.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_warmup.h"

engine::handle<SceneManagerCustom> SceneManagerCustom::InstanceSceneManagerCustom;

namespace {
// Counts a transition as running for as long as its routine frame lives, however it ends.
struct TransitionMark {
    explicit TransitionMark(SceneManagerCustom& loader, int& counter) : owner(loader), count(counter) { ++count; }
    ~TransitionMark() {
        if (owner) --count;
    }
    TransitionMark(const TransitionMark&) = delete;
    TransitionMark& operator=(const TransitionMark&) = delete;
    engine::handle<SceneManagerCustom> owner;
    int& count;
};
}  // namespace

void SceneManagerCustom::start() {
    time().set_target_frame_rate(30);
    fader = object().get_component<engine::animator>();
    engine::keep_single_instance(InstanceSceneManagerCustom, *this);
}

SceneManagerCustom* SceneManagerCustom::Live(engine::world& w) {
    if (SceneManagerCustom* live = InstanceSceneManagerCustom.get()) return live;
    engine::object* o = w.find("SceneManager");
    return o ? o->get_component<SceneManagerCustom>() : nullptr;
}

engine::animator* SceneManagerCustom::Fader() {
    if (!fader) fader = object().get_component<engine::animator>();
    return fader.get();
}

void SceneManagerCustom::loadSceneByName(const std::string& sceneName) { start_routine(LoadSceneAsync(sceneName)); }

engine::routine SceneManagerCustom::PrepareNextScene(std::string sceneName) {
    // The fade hides the next scene's nav bake and its first draw: from the fade's second frame
    // (the first one is often a click's, or a run's very first) the scene is built on a sketch,
    // which sees this device (the builders read it); its nav mesh is baked on a worker thread,
    // the renderer uploads its meshes and draws each of its drawing states once over the next
    // frames, and the physics world it will need is made with its box shapes' face lists.
    co_await engine::next_frame{};
    engine::world& w = world();
    engine::nav_world::of(w).prepare(
        sceneName, [&w](engine::world& sketch) { engine::device::of(sketch) = engine::device::of(w); },
        [&w](const engine::world& sketch) {
            std::vector<engine::mesh_ptr> meshes;
            engine::scene_draws draws = engine::draws_of(sketch, engine::render_settings::of(w), &meshes);
            engine::render_warmup::of(w).expect(std::move(draws), w.time().frame_count(), std::move(meshes));
            // Making the physics world touches megabytes of Bullet's pools, and each new box size
            // needs its face lists worked out: a scene with colliders finds them made.
            if (sketch.find_component<engine::collider>(true)) engine::physics_world::of(w).prepare_shapes(sketch);
        });
}

engine::routine SceneManagerCustom::LoadSceneAsync(std::string sceneName) {
    if (!world().has_scene(sceneName)) {
        engine::logf("SceneManagerCustom: no scene named '", sceneName, "', staying in '",
                     world().active_scene_name(), "'");
        co_return;
    }
    TransitionMark mark(*this, runningTransitions);
    if (engine::animator* a = Fader()) a->set_trigger("begin");
    start_routine(PrepareNextScene(sceneName));
    co_await engine::wait_seconds(1.0f);
    engine::scene_load load = world().load_scene_async(sceneName);
    while (!load.is_done()) co_await engine::next_frame{};
    engine::render_warmup::of(world()).forget_meshes();
    if (engine::animator* a = Fader()) a->set_trigger("close");
}
