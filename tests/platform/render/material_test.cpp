/*
 * Checks how a material stores colours and keywords, and how a mesh_renderer shares materials or
 * makes its own copies. Reading through material() or materials() puts a private instance in the
 * slot, while shared_material() and shared_materials() return what the slot holds without copying.
 * The last test checks that world bounds follow the transform.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"

namespace engine {
namespace {

TEST(Material, NamedColoursKeywordsAndEmission) {
    auto m = material::create("glow", {1, 0, 0, 1});
    EXPECT_EQ(m->get_color("_Color"), vec4(1, 0, 0, 1));
    EXPECT_FALSE(m->has_property("_EmissionColor"));
    // A property that was not set reads as zeros, so has_property is the way to tell it from one
    // set to black.
    EXPECT_EQ(m->get_color("_EmissionColor"), vec4(0));
    m->set_color("_EmissionColor", {0, 2, 0, 1});
    EXPECT_EQ(m->emission(), vec3(0));  // shown only with the keyword
    m->enable_keyword("_EMISSION");
    EXPECT_EQ(m->emission(), vec3(0, 2, 0));
    m->disable_keyword("_EMISSION");
    EXPECT_FALSE(m->is_keyword_enabled("_EMISSION"));

    log_capture logs;
    m->set_color({std::nanf(""), 0, 0, 1});
    // One bad component rejects the whole colour: the earlier red stays, with none of the finite
    // parts taken over.
    EXPECT_TRUE(logs.contains("non-finite"));
    EXPECT_EQ(m->color(), vec4(1, 0, 0, 1));

    m->set_color("_BaseColor", {0, 0, 1, 0.5f});  // the fading surfaces' name for the base colour
    EXPECT_EQ(m->color(), vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(m->clone()->color(), vec4(0, 0, 1, 0.5f));
}

// Members are initialised in the order they are declared, so the world and the shared material
// must stand before the two renderers built from them.
class RendererMaterials : public ::testing::Test {
protected:
    world w;
    material_ptr shared = material::create("shared", {1, 1, 1, 1});
    mesh_renderer& a = w.create_object("a").add_component<mesh_renderer>(shapes::box(), shared);
    mesh_renderer& b = w.create_object("b").add_component<mesh_renderer>(shapes::box(), shared);
};

TEST_F(RendererMaterials, ReadingGivesThisRenderersOwnCopyOnce) {
    material_ptr mine = a.material();
    ASSERT_NE(mine, shared);
    EXPECT_EQ(mine->name(), "shared (Instance)");
    EXPECT_EQ(a.material(), mine);  // later reads return the same instance
    // The first read replaced the slot's content, so the shared accessor now returns the instance
    // too.
    EXPECT_EQ(a.shared_material(), mine);

    mine->set_color({1, 0, 0, 0.5f});
    EXPECT_EQ(shared->color(), vec4(1));
    EXPECT_EQ(b.shared_material(), shared);

    shared->set_color({0, 0, 1, 1});  // the shared one still shows on b, not on a
    EXPECT_EQ(b.shared_material()->color(), vec4(0, 0, 1, 1));
    EXPECT_EQ(a.material()->color(), vec4(1, 0, 0, 0.5f));
}

TEST_F(RendererMaterials, WritingTheListBackKeepsOwnInstancesAndSharesTheRest) {
    a.set_shared_materials({shared, shared});
    // Taken by value, so the edit to list[1] below stays outside the renderer until set_materials
    // is called.
    std::vector<material_ptr> list = a.materials();
    ASSERT_EQ(list.size(), 2u);
    // Both slots held the same material, yet each gets its own copy, so changing one slot does not
    // change the other.
    EXPECT_NE(list[0], list[1]);  // one instance per slot

    auto other = material::create("other");
    list[1] = other;
    a.set_materials(list);
    EXPECT_EQ(a.shared_materials()[0], list[0]);
    EXPECT_EQ(a.shared_materials()[1], other);
    const auto& again = a.materials();
    EXPECT_EQ(again[0], list[0]);  // already this renderer's: not copied again
    EXPECT_NE(again[1], other);    // written back as shared: copied on read
    EXPECT_EQ(again[1]->name(), "other (Instance)");
}

TEST_F(RendererMaterials, WorldBoundsFollowThePoseEvenWhenDisabled) {
    a.object().transform().set_position({3, 0, 0});
    a.object().transform().set_local_scale({2, 1, 1});
    a.set_enabled(false);
    // The unit box has a half size of 0.5, doubled to 1 along x by the scale. The quarter turn
    // below swings that long side onto z and leaves 0.5 on x.
    bounds bb = a.world_bounds();
    EXPECT_NEAR(bb.center.x, 3, 1e-5f);
    EXPECT_NEAR(bb.extents.x, 1, 1e-5f);
    a.object().transform().set_euler_angles({0, 90, 0});
    EXPECT_NEAR(a.world_bounds().extents.z, 1, 1e-5f);
    EXPECT_NEAR(a.world_bounds().extents.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
