#include "content/kit/scene_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;

TEST(SceneKit, MaterialsAreSharedPerLookAndPerWorld) {
    engine::world w, other;
    const vec4 red{1, 0, 0, 1};
    const auto m = kit::Material(w, "Lamp", red);
    EXPECT_EQ(m, kit::Material(w, "Lamp", red));
    // Any part of the look that differs makes another material.
    EXPECT_NE(m, kit::Material(w, "Lamp", vec4{0, 1, 0, 1}));
    EXPECT_NE(m, kit::Material(w, "Lamp", red, 2.0f));
    EXPECT_NE(m, kit::Material(w, "Lamp", red, 0, engine::blend_mode::alpha));
    EXPECT_NE(m, kit::Material(w, "Bulb", red));
    // A second world never sees the first one's materials.
    EXPECT_NE(m, kit::Material(other, "Lamp", red));

    EXPECT_EQ(m->emission(), vec3{0});
    EXPECT_EQ(kit::Material(w, "Lamp", red, 2.0f)->emission(), (vec3{2, 0, 0}));
    EXPECT_EQ(kit::Material(w, "Lamp", red, 0, engine::blend_mode::alpha)->blend(), engine::blend_mode::alpha);
}

TEST(SceneKit, MeshesAreSharedPerExactShapeWhileSomethingHoldsThem) {
    engine::world w, other;
    int made = 0;
    const auto make = [&] {
        ++made;
        return engine::shapes::box(vec3{1});
    };
    engine::mesh_ptr crate = kit::SharedMesh(w, "crate", make);
    EXPECT_EQ(crate, kit::SharedMesh(w, "crate", make));
    EXPECT_EQ(made, 1);
    EXPECT_NE(crate, kit::SharedMesh(other, "crate", make));  // each world its own
    EXPECT_NE(crate, kit::SharedMesh(w, "barrel", make));
    EXPECT_EQ(made, 3);

    // Keys tell apart numbers that print alike, and lists that run together.
    EXPECT_NE(kit::ShapeKey("box", {0.1f}), kit::ShapeKey("box", {std::nextafter(0.1f, 1.0f)}));
    EXPECT_NE(kit::ShapeKey("box", {0.0f}), kit::ShapeKey("box", {-0.0f}));
    EXPECT_NE(kit::ShapeKey("box", {1, 2}), kit::ShapeKey("box", {12}));
    EXPECT_EQ(kit::ShapeKey("box", {1, 2}), kit::ShapeKey("box", {1.0f, 2.0f}));

    // Blocks of one size draw one mesh whatever their material; another size, another mesh.
    const auto mesh_of = [](engine::object& o) { return o.get_component<engine::mesh_renderer>()->mesh(); };
    engine::object& a = kit::AddBlock(w, "A", {1, 2, 3}, vec4{1});
    engine::object& b = kit::AddBlock(w, "B", {1, 2, 3}, vec4{0, 1, 0, 1});
    engine::object& c = kit::AddBlock(w, "C", {3, 2, 1}, vec4{1});
    EXPECT_EQ(mesh_of(a), mesh_of(b));
    EXPECT_NE(mesh_of(a), mesh_of(c));

    // A mesh nothing holds any more is gone, and made again when next asked for.
    const std::weak_ptr<const engine::mesh> held = crate;
    crate.reset();
    EXPECT_TRUE(held.expired());
    EXPECT_NE(kit::SharedMesh(w, "crate", make), nullptr);
    EXPECT_EQ(made, 4);
}

TEST(SceneKit, BlocksShapesAndZonesArePlacedAsTheirPoseSays) {
    engine::world w;
    engine::object& floor =
        kit::AddBlock(w, "Ground", {10, 1, 6}, vec4{1}, {.position = {0, -0.5f, 0}}, kit::Nav::floor);
    EXPECT_EQ(floor.get_component<engine::box_collider>()->size, (vec3{10, 1, 6}));
    ASSERT_NE(floor.get_component<engine::mesh_renderer>(), nullptr);
    const auto* walk = floor.get_component<engine::nav_mesh_source>();
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->walkable);
    EXPECT_TRUE(walk->solids.empty());

    // A parented pose is local to the parent.
    floor.transform().set_position({5, 0, 0});
    engine::object& wall =
        kit::AddBlock(w, "Wall", {1, 2, 1}, vec4{1}, {.position = {0, 1, 0}, .rotation = {0, 90, 0}, .parent = &floor},
                      kit::Nav::obstacle);
    EXPECT_EQ(wall.parent(), &floor);
    EXPECT_NEAR(wall.transform().position().x, 5, 1e-5f);
    EXPECT_NEAR(wall.transform().position().y, 1, 1e-5f);
    const auto* solid = wall.get_component<engine::nav_mesh_source>();
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->walkable);
    EXPECT_EQ(solid->solids.size(), 1u);

    engine::object& plain = kit::AddBlock(w, "Crate", {1, 1, 1}, vec4{1});
    EXPECT_EQ(plain.get_component<engine::nav_mesh_source>(), nullptr);

    engine::object& shape = kit::AddShape(w, "Sign", nullptr, nullptr, {.position = {1, 2, 3}});
    EXPECT_EQ(shape.transform().position(), (vec3{1, 2, 3}));
    EXPECT_EQ(shape.get_component<engine::collider>(), nullptr);

    engine::object& zone = kit::AddZone(w, "Finish", {4, 3, 1}, {.position = {0, 1.5f, 20}});
    const auto* box = zone.get_component<engine::box_collider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_trigger);
    EXPECT_EQ(box->size, (vec3{4, 3, 1}));
    EXPECT_EQ(zone.get_component<engine::mesh_renderer>(), nullptr);
}

}  // namespace
}  // namespace content
