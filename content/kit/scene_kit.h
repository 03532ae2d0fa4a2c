#pragma once
// The pieces every scene builder places: materials, drawn shapes, solid blocks and trigger zones.
//
//   auto& ground = kit::AddBlock(w, "Ground", {40, 1, 40}, kSand, {.position = {0, -0.5f, 0}}, kit::Nav::floor);
//   kit::AddShape(w, "Lamp", shapes::sphere(0.3f), kit::Material(w, "Lamp", kRed, 2.0f),
//                 {.position = {0, 3, 0}, .parent = &ground});
//   kit::AddZone(w, "FinishZone", {6, 3, 1}, {.position = {0, 1.5f, 40}}).add_component<FinishTrigger>();
//
// Builders only place: behaviour belongs in the game folder that owns it, added as components.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace content::kit {

/// Where a new object goes. With a parent, position and rotation are local to it; otherwise they
/// are world values. Rotation is Euler angles in degrees.
struct Pose {
    engine::vec3 position{0};
    engine::vec3 rotation{0};
    engine::object* parent = nullptr;
};

/// How the nav mesh sees a block: not at all, as a walkable top face, or as a solid obstacle
/// nobody walks on.
enum class Nav { none, floor, obstacle };

/// The world's material for this look: one per (name, colour, glow, blend) in each world, so
/// builders share materials freely and no material outlives its world or leaks into another.
/// `glow` > 0 makes the surface emit `color * glow`.
engine::material_ptr Material(engine::world& w, const std::string& name, engine::vec4 color, float glow = 0,
                              engine::blend_mode blend = engine::blend_mode::opaque);

/// The world's mesh for `key`, made by `make` the first time it is asked for and shared while
/// any renderer holds it: renderers of one shape draw one mesh (one set of GL buffers) instead of
/// a copy each. `key` names the shape and every number `make` uses (ShapeKey spells them
/// exactly); a mesh no renderer holds any more is made again when next asked for.
engine::mesh_ptr SharedMesh(engine::world& w, const std::string& key, const std::function<engine::mesh_ptr()>& make);
/// `kind` followed by each number, written exactly (so two keys match only for the same bits).
std::string ShapeKey(std::string_view kind, std::initializer_list<float> numbers);
/// engine::shapes::box(size), shared through SharedMesh.
engine::mesh_ptr BoxMesh(engine::world& w, engine::vec3 size);

/// An object that draws `mesh` with `material` and has nothing else (no collider).
engine::object& AddShape(engine::world& w, const std::string& name, engine::mesh_ptr mesh,
                         engine::material_ptr material, const Pose& pose = {});

/// A solid box of full edge lengths `size` centred on the pose: drawn (with BoxMesh), with a box
/// collider, and seen by the nav mesh as `nav` says. The colour overload draws it with Material(w, name, color).
engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::material_ptr material,
                         const Pose& pose = {}, Nav nav = Nav::none);
engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::vec4 color,
                         const Pose& pose = {}, Nav nav = Nav::none);

/// An invisible trigger box of full edge lengths `size` centred on the pose; add the component that
/// reacts to what enters it.
engine::object& AddZone(engine::world& w, const std::string& name, engine::vec3 size, const Pose& pose = {});

}  // namespace content::kit
