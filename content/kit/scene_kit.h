#pragma once
// The pieces every scene builder places: materials, drawn shapes, solid blocks and trigger zones.
//
//   auto& ground = kit::AddBlock(w, "Ground", {40, 1, 40}, kSand, {.position = {0, -0.5f, 0}}, kit::Nav::floor);
//   kit::AddShape(w, "Lamp", shapes::sphere(0.3f), kit::Material(w, "Lamp", kRed, 2.0f),
//                 {.position = {0, 3, 0}, .parent = &ground});
//   kit::AddZone(w, "FinishZone", {6, 3, 1}, {.position = {0, 1.5f, 40}}).add_component<FinishTrigger>();
//
// Builders only place: behaviour belongs in the game folder that owns it, added as components.

#include <string>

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

/// An object that draws `mesh` with `material` and has nothing else (no collider).
engine::object& AddShape(engine::world& w, const std::string& name, engine::mesh_ptr mesh,
                         engine::material_ptr material, const Pose& pose = {});

/// A solid box of full edge lengths `size` centred on the pose: drawn, with a box collider, and
/// seen by the nav mesh as `nav` says. The colour overload draws it with Material(w, name, color).
engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::material_ptr material,
                         const Pose& pose = {}, Nav nav = Nav::none);
engine::object& AddBlock(engine::world& w, const std::string& name, engine::vec3 size, engine::vec4 color,
                         const Pose& pose = {}, Nav nav = Nav::none);

/// An invisible trigger box of full edge lengths `size` centred on the pose; add the component that
/// reacts to what enters it.
engine::object& AddZone(engine::world& w, const std::string& name, engine::vec3 size, const Pose& pose = {});

}  // namespace content::kit
