/*
 * Builds the worlds that the obstacle tests run in. The constructor makes a blank world, so
 * preferences can be stored straight away; Build then replaces it, copies the preferences across,
 * registers the caller's function as a scene and loads it. The free functions add ready-made
 * pieces to the world that function is given. Pointers into an earlier world must not be used
 * after Build.
 */
#include "tests/obstacle/obstacle_fixture.h"

#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "shell/MoneyController.h"
#include "shell/SceneManagerCustom.h"

namespace obstacle_test {

using engine::vec3;

void AddFloor(engine::world& w) {
    engine::object& floor = w.create_object("Floor");
    floor.transform().set_position(vec3{0, -0.5f, 0});
    floor.add_component<engine::box_collider>().size = vec3{100, 1, 100};
    floor.add_component<engine::nav_mesh_source>().add_plane(vec3{0, 0.5f, 0}, engine::vec2{100, 100});
}

engine::object& AddPlayer(engine::world& w, vec3 at) {
    engine::object& o = w.create_object("Player");
    o.set_tag("Player");
    o.transform().set_position(at);
    auto& body = o.add_component<engine::rigid_body>();
    body.freeze_rotation = true;
    body.use_gravity = false;
    auto& capsule = o.add_component<engine::capsule_collider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.center = vec3{0, 0.9f, 0};
    // The sphere's radius is 0.6 against the capsule's 0.4, and it is a separate collider with the
    // same tag, so a volume can see the player enter or leave twice.
    engine::object& trigger = w.create_object("PlayerTrigger", &o);
    trigger.set_tag("Player");
    trigger.transform().set_local_position(vec3{0, 0.9f, 0});
    auto& volume = trigger.add_component<engine::sphere_collider>();
    volume.radius = 0.6f;
    volume.is_trigger = true;
    return o;
}

engine::object& AddVolume(engine::world& w, const std::string& name, vec3 at, vec3 size, engine::object* parent) {
    engine::object& o = w.create_object(name, parent);
    o.transform().set_position(at);
    auto& box = o.add_component<engine::box_collider>();
    box.size = size;
    box.is_trigger = true;
    return o;
}

ObstacleTest::ObstacleTest() { NewWorld(1); }

engine::world& ObstacleTest::Build(const std::function<void(engine::world&)>& build, std::uint64_t seed) {
    std::map<std::string, engine::preferences::value, std::less<>> kept;
    // A copy is needed because NewWorld replaces the world that holds the entries.
    if (w) kept = Prefs().entries();
    NewWorld(seed);
    for (const auto& [key, value] : kept) {
        if (const int* i = std::get_if<int>(&value)) Prefs().set_int(key, *i);
        if (const float* f = std::get_if<float>(&value)) Prefs().set_float(key, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) Prefs().set_string(key, *s);
    }
    w->register_scene("Level", [build](engine::world& s) {
        build(s);
        // Baking comes after build, so that the floors it adds are in the nav mesh.
        engine::nav_world::of(s).bake();
    });
    EXPECT_TRUE(w->load_scene_now("Level"));
    return *w;
}

}  // namespace obstacle_test
