/*
 * Checks what the scene kit's builders hand back: materials shared within a world when the whole
 * look matches, and blocks, shapes and zones with the expected components, sizes and positions.
 * The objects are built straight into bare worlds, with no scene loaded.
 */
#include "content/kit/scene_kit.h"

#include <gtest/gtest.h>

#include "platform/nav/nav_mesh_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"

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
    // Emission is the colour times the strength: red {1, 0, 0} at 2 gives {2, 0, 0}. Left out, the
    // strength is 0 and the material does not glow.
    EXPECT_EQ(kit::Material(w, "Lamp", red, 2.0f)->emission(), (vec3{2, 0, 0}));
    EXPECT_EQ(kit::Material(w, "Lamp", red, 0, engine::blend_mode::alpha)->blend(), engine::blend_mode::alpha);
}

TEST(SceneKit, BlocksShapesAndZonesArePlacedAsTheirPoseSays) {
    engine::world w;
    // A block 1 high centred at y -0.5 has its top at y 0.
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
    // The floor now stands at x 5, so local and world positions differ: local {0, 1, 0} has to
    // come out as world {5, 1, 0}.
    engine::object& wall =
        kit::AddBlock(w, "Wall", {1, 2, 1}, vec4{1}, {.position = {0, 1, 0}, .rotation = {0, 90, 0}, .parent = &floor},
                      kit::Nav::obstacle);
    EXPECT_EQ(wall.parent(), &floor);
    EXPECT_NEAR(wall.transform().position().x, 5, 1e-5f);
    EXPECT_NEAR(wall.transform().position().y, 1, 1e-5f);
    const auto* solid = wall.get_component<engine::nav_mesh_source>();
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->walkable);
    // An obstacle brings one solid to the nav mesh, while the floor above brings none and is
    // walkable instead.
    EXPECT_EQ(solid->solids.size(), 1u);

    // With no Nav argument the block gets no nav mesh source at all.
    engine::object& plain = kit::AddBlock(w, "Crate", {1, 1, 1}, vec4{1});
    EXPECT_EQ(plain.get_component<engine::nav_mesh_source>(), nullptr);

    // A shape has no collider, so it blocks neither bodies nor rays.
    engine::object& shape = kit::AddShape(w, "Sign", nullptr, nullptr, {.position = {1, 2, 3}});
    EXPECT_EQ(shape.transform().position(), (vec3{1, 2, 3}));
    EXPECT_EQ(shape.get_component<engine::collider>(), nullptr);

    engine::object& zone = kit::AddZone(w, "Finish", {4, 3, 1}, {.position = {0, 1.5f, 20}});
    const auto* box = zone.get_component<engine::box_collider>();
    ASSERT_NE(box, nullptr);
    // A trigger without a renderer: the zone is neither seen nor solid, it only reports who
    // enters.
    EXPECT_TRUE(box->is_trigger);
    EXPECT_EQ(box->size, (vec3{4, 3, 1}));
    EXPECT_EQ(zone.get_component<engine::mesh_renderer>(), nullptr);
}

}  // namespace
}  // namespace content
