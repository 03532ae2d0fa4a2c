/*
 * Builds scene objects in layers: Place creates and poses an object, AddShape draws it, AddBlock
 * adds a collider and, if asked, a nav mesh source, and AddZone puts a trigger collider on an
 * object that is placed but not drawn. Materials come from a shelf kept as a service of the world
 * and filled on demand. Each builder returns the object, so that callers can add components to it.
 */
#include "content/kit/scene_kit.h"

#include <utility>
#include <vector>

#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content::kit {
namespace {

// The materials the builders made in one world, looked up by their whole look.
struct MaterialShelf {
    struct Entry {
        std::string name;
        engine::vec4 color;
        float glow;
        engine::blend_mode blend;
        engine::material_ptr material;
    };
    std::vector<Entry> entries;
};

engine::object& Place(engine::world& w, const std::string& name, const Pose& pose) {
    engine::object& o = w.create_object(name, pose.parent);
    if (pose.parent) {
        o.transform().set_local_position(pose.position);
        o.transform().set_local_rotation(engine::euler(pose.rotation));
    } else {
        o.transform().set_position_and_rotation(pose.position, engine::euler(pose.rotation));
    }
    return o;
}

}  // namespace

engine::material_ptr Material(engine::world& w, const std::string& name, engine::vec4 color, float glow,
                              engine::blend_mode blend) {
    // The first request in a world creates the shelf. A change made to a returned material shows
    // on every object that shares it.
    MaterialShelf* shelf = w.service<MaterialShelf>();
    if (!shelf) shelf = &w.emplace_service<MaterialShelf>();
    // All four parts must match exactly: the same colour under another name, or a glow of 2.5
    // instead of 2, makes a new material.
    for (const auto& e : shelf->entries)
        if (e.name == name && e.color == color && e.glow == glow && e.blend == blend) return e.material;
    auto m = engine::material::create(name, color, blend);
    // Glow scales all four components: colour (1, 0.5, 0, 1) with glow 2 emits (2, 1, 0, 2). At 0
    // or below the emission keyword is not enabled.
    if (glow > 0) {
        m->set_color(engine::material::emission_property, color * glow);
        m->enable_keyword(engine::material::emission_keyword);
    }
    shelf->entries.push_back({name, color, glow, blend, m});
    return m;
}

engine::object& AddShape(engine::world& w, const std::string& name, engine::mesh_ptr mesh,
                         engine::material_ptr material, const Pose& pose) {
    engine::object& o = Place(w, name, pose);
    o.add_component<engine::mesh_renderer>(std::move(mesh), std::move(material));
    return o;
}

engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::material_ptr material,
                         const Pose& pose, Nav nav) {
    engine::object& o = AddShape(w, name, engine::shapes::box(size), std::move(material), pose);
    o.add_component<engine::box_collider>().size = size;
    if (nav == Nav::none) return o;
    auto& source = o.add_component<engine::nav_mesh_source>();
    // The plane lies on the top face, half the height above the centre: an unrotated block 1 high
    // at y -0.5 is walked on at -0.5 + 0.5 = 0.
    if (nav == Nav::floor) {
        source.add_plane(engine::vec3{0, size.y * 0.5f, 0}, engine::vec2{size.x, size.z});
    } else {
        source.add_box(engine::vec3{0}, size);
        source.walkable = false;
    }
    return o;
}

engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::vec4 color,
                         const Pose& pose, Nav nav) {
    // The name serves the object and its material, so blocks with the same name and colour share
    // one material.
    return AddBlock(w, name, size, Material(w, name, color), pose, nav);
}

engine::object& AddZone(engine::world& w, const std::string& name, engine::vec3 size, const Pose& pose) {
    engine::object& o = Place(w, name, pose);
    auto& box = o.add_component<engine::box_collider>();
    box.size = size;
    box.is_trigger = true;
    return o;
}

}  // namespace content::kit
