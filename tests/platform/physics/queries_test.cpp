// Ray casts, sphere overlaps, pointer presses, convex hulls and world bounds.

#include "platform/physics/pointer_listener.h"

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Each test builds a small world of boxes, spheres, capsules or meshes, sends a query through it
// and checks which object or collider comes back. The queries share the same rules for layers,
// triggers and switched-off colliders, so the scenes put the objects to be skipped in front of the
// one wanted. Transforms moved by hand reach the queries only through a step or a sync, while new
// or disabled colliders count at once. The last tests check the bounds and the kept box sizes that
// the physics world derives from collider shapes.
class queries : public physics_fixture {
protected:
    // Along +z from the origin: a trigger at z = 2, a wall on the "ignore ray casts" layer at
    // z = 4, a wall on layer 8 at z = 6.
    void SetUp() override {
        box(make("Trigger", {0, 0, 2}), vec3{1}, true);
        object& hidden = make("Hidden", {0, 0, 4});
        hidden.set_layer(ignore_raycast_layer);
        box(hidden);
        object& wall = make("Wall", {0, 0, 6});
        wall.set_layer(8);
        box(wall);
    }
    // A miss becomes the word "none", so that a row of the table can state a hit and a miss in the
    // same column.
    std::string first_hit(layer_mask mask, bool triggers, float max_distance = 100) {
        auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, max_distance, mask, triggers);
        return hit ? hit->object().name() : "none";
    }
};

TEST_F(queries, raycast_hits_triggers_by_default_and_respects_layer_masks) {
    struct row {
        layer_mask mask;
        bool triggers;
        float max_distance;
        const char* want;
    } rows[] = {
        {default_raycast_layers, true, 100, "Trigger"},
        {default_raycast_layers, false, 100, "Wall"},  // skips the trigger and the hidden layer
        {all_layers, false, 100, "Hidden"},
        {layer_bit(8), true, 100, "Wall"},
        {layer_bit(3), true, 100, "none"},
        {default_raycast_layers, false, 5.4f, "none"},  // the wall's face is at 5.5
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.want);
        EXPECT_EQ(first_hit(r.mask, r.triggers, r.max_distance), r.want);
        // The yes-or-no query has to agree with the full one on every row, with the same mask,
        // trigger flag and distance.
        EXPECT_EQ(physics().raycast_any({0, 0, 0}, {0, 0, 1}, r.max_distance, r.mask, r.triggers),
                  std::string(r.want) != "none");
    }
}

TEST_F(queries, a_hit_gives_point_normal_distance_and_collider) {
    // The direction is ten units long on purpose: the distance must still come back in world
    // units, 1.5 to the near face of the unit box at z = 2, and not as a fraction of the
    // direction.
    auto hit = physics().raycast({0, 0, 0}, {0, 0, 10});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3);
    EXPECT_NEAR(hit->point.z, 1.5f, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
    EXPECT_EQ(hit->collider, w.find("Trigger")->get_component<collider>());
    // The trigger has a collider but no body, so the hit reports null here and callers must be
    // ready for that.
    EXPECT_EQ(hit->rigid_body(), nullptr);
}

TEST_F(physics_fixture, a_ray_from_inside_a_convex_shape_passes_out_of_it) {
    box(make("Wall", {0, 0, 10}));
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        object& o = make("Shape", {0, 0, 0});
        if (kind == 0) box(o);
        if (kind == 1) o.add_component<sphere_collider>();
        if (kind == 2) o.add_component<capsule_collider>();
        if (kind == 3) {
            auto& m = o.add_component<mesh_collider>();
            // At y = 0 this tetrahedron spans z from -0.5 to 0.5 along the ray, so the origin lies
            // well inside it.
            m.mesh = make_collision_mesh({{-1, -1, -1}, {1, -1, -1}, {0, -1, 1}, {0, 1, 0}},
                                         {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3});
            // Without this the mesh would be a hollow surface, and a ray starting inside would hit
            // its wall.
            m.convex = true;
        }
        auto from_inside = physics().raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(from_inside);
        EXPECT_EQ(from_inside->object().name(), "Wall");
        auto from_outside = physics().raycast({0, 0, -5}, {0, 0, 1});
        ASSERT_TRUE(from_outside);
        EXPECT_EQ(from_outside->object().name(), "Shape");
        // Takes this shape out of the way. Left active, it could answer the outside ray for the
        // next kind, and the name "Shape" would not give that away.
        o.set_active(false);
    }
}

TEST_F(queries, unusable_rays_hit_nothing_and_say_so) {
    log_capture logs;
    // A zero direction, a negative distance and a NaN component each give an empty result instead
    // of an assertion or a stray hit.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, -1));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {NAN, 0, 1}));
    EXPECT_TRUE(logs.contains("raycast"));
    EXPECT_TRUE(physics().overlap_sphere({0, 0, 0}, -1).empty());
}

TEST_F(physics_fixture, overlap_sphere_lists_colliders_in_creation_order) {
    // Made in an order unlike both their names and their distances.
    box(make("C", {0, 0, 1}));
    // The nearest faces are 0.5 away for C and 1.5 for A, and B surrounds the centre. By distance
    // the list would be B, C, A and by name A, B, C, so only creation order gives C, A, B. A is a
    // trigger and is listed too.
    box(make("A", {0, 0, -2}), vec3{1}, true);
    object& b = make("B", {0, 0, 0});
    b.set_layer(5);
    b.add_component<sphere_collider>();
    box(make("Far", {0, 0, 10}));
    auto names = [&](layer_mask mask) {
        std::vector<std::string> out;
        for (collider* c : physics().overlap_sphere({0, 0, 0}, 2, mask)) out.push_back(c->object().name());
        return out;
    };
    EXPECT_EQ(names(all_layers), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(names(all_layers & ~layer_bit(5)), (std::vector<std::string>{"C", "A"}));
    // The point is the centre of C. A ends at z = -1.5 and Far begins at 9.5, so neither can add
    // to the count.
    EXPECT_EQ(physics().overlap_sphere({0, 0, 1}, 0).size(), 1u) << "a zero radius tests the point";
}

TEST_F(physics_fixture, queries_see_new_colliders_at_once_and_moves_after_a_step_or_a_sync) {
    object& o = make("Button", {0, 0, 3});
    box(o);
    // No step has run since the box was made, so the query itself has to take in new colliders.
    EXPECT_TRUE(physics().raycast_any({0, 0, 0}, {0, 0, 1}));
    o.transform().set_position({10, 0, 3});
    EXPECT_TRUE(physics().raycast_any({0, 0, 0}, {0, 0, 1})) << "still where the last step saw it";
    physics().sync_transforms();
    EXPECT_FALSE(physics().raycast_any({0, 0, 0}, {0, 0, 1}));
    o.transform().set_position({0, 0, 3});
    step();
    EXPECT_TRUE(physics().raycast_any({0, 0, 0}, {0, 0, 1}));
    // Unlike a move, switching a collider off needs neither a step nor a sync to show in the next
    // query.
    o.get_component<box_collider>()->set_enabled(false);
    EXPECT_FALSE(physics().raycast_any({0, 0, 0}, {0, 0, 1}));
}

// Counts its calls, so a test can tell one press from none and from two.
struct pressable : component, pointer_listener {
    int presses = 0;
    void on_pointer_down() override { ++presses; }
};

TEST_F(physics_fixture, pointer_down_tells_the_listeners_of_the_picked_object) {
    object& near = make("Envelope", {0, 0, 3});
    box(near);
    auto& p = near.add_component<pressable>();
    // A second listener on the same object, switched off below: being on the picked object is not
    // enough to be told.
    auto& off = near.add_component<pressable>();
    off.set_enabled(false);
    object& far = make("Behind", {0, 0, 6});
    box(far);
    auto& q = far.add_component<pressable>();
    // The ray meets the front box at z = 2.5 and the other at 5.5. Only the nearest object is
    // picked, and the press does not go on to the one behind.
    EXPECT_EQ(physics().pointer_down({{0, 0, 0}, {0, 0, 1}}), &near);
    EXPECT_EQ(p.presses, 1);
    EXPECT_EQ(off.presses, 0);
    EXPECT_EQ(q.presses, 0);
    EXPECT_EQ(physics().pointer_down({{0, 5, 0}, {0, 0, 1}}), nullptr);
}

// The base lies at y = 0 and the apex at y = 2, which the heights in the tests below rely on.
std::shared_ptr<const collision_mesh> tetrahedron() {
    return make_collision_mesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 2, 0}}, {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3});
}

TEST_F(physics_fixture, a_mesh_is_a_hollow_surface_unless_convex) {
    object& surface = make("Surface", {0, 0, 0});
    surface.add_component<mesh_collider>().mesh = tetrahedron();
    object& solid = make("Solid", {10, 0, 0});
    auto& hull = solid.add_component<mesh_collider>();
    hull.mesh = tetrahedron();
    hull.convex = true;
    // The nearest face is about 0.33 from this centre, well beyond the radius of 0.1.
    EXPECT_TRUE(physics().overlap_sphere({0, 0.5f, 0}, 0.1f).empty()) << "inside, touching no triangle";
    EXPECT_EQ(physics().overlap_sphere({10, 0.5f, 0}, 0.1f).size(), 1u);
    auto down = physics().raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->object().name(), "Surface");
    // The base lies at y = 0, so 0.1 tells a hit on the upper part from one that slipped through
    // to the base.
    EXPECT_GT(down->point.y, 0.1f);
    EXPECT_GT(down->normal.y, 0) << "faces the ray's origin";
    auto out = physics().raycast({0, 0.5f, 0}, {0, 1, 0});
    ASSERT_TRUE(out) << "a surface is hit from inside too";
    EXPECT_LT(out->normal.y, 0);
}

TEST_F(physics_fixture, bad_mesh_data_is_dropped_with_a_log_line) {
    log_capture logs;
    // Only the first triangle is usable: the second names vertex 9 of four, the third uses the NaN
    // vertex, and the last two indices do not make up a triangle.
    auto m = make_collision_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {NAN, 0, 0}}, {0, 1, 2, 0, 1, 9, 0, 1, 3, 2, 1});
    EXPECT_EQ(m->triangle_count(), 1u);
    EXPECT_EQ(logs.count("collision mesh"), 2);
    object& o = make("Empty", {0, 0, 0});
    // A mesh without triangles must get through a step and a ray cast, and is hit by nothing.
    o.add_component<mesh_collider>().mesh = make_collision_mesh({}, {});
    step();
    EXPECT_FALSE(physics().raycast_any({0, 5, 0}, {0, -1, 0}));
}

TEST_F(physics_fixture, world_bounds_follow_the_shape_and_its_object) {
    object& o = make("Thing", {1, 2, 3});
    o.transform().set_local_scale({2, 2, 2});
    auto& b = box(o, {1, 2, 1});
    // The offset is scaled with the object: 2 + 1 * 2 puts the centre at y = 4, and the size of 2
    // becomes 4, an extent of 2.
    b.center = {0, 1, 0};
    bounds bb = b.world_bounds();
    EXPECT_NEAR(bb.center.y, 4, 1e-5);
    EXPECT_NEAR(bb.extents.x, 1, 1e-5);
    EXPECT_NEAR(bb.extents.y, 2, 1e-5);

    object& r = make("Turned", {0, 0, 0});
    r.transform().set_rotation(euler(0, 45, 0));
    bounds rb = box(r).world_bounds();
    // Half a unit box turned by 45 degrees reaches 0.5 * cos 45 + 0.5 * sin 45, about 0.707.
    EXPECT_NEAR(rb.extents.x, std::sqrt(0.5f), 1e-4);

    object& c = make("Pill", {0, 0, 0});
    c.transform().set_rotation(euler(0, 0, 90));  // lying along x
    auto& cap = c.add_component<capsule_collider>();
    cap.radius = 0.5f;
    // The height includes both round ends, so the extent along x is 1.5 and not 2.
    cap.height = 3;
    bounds cb = cap.world_bounds();
    EXPECT_NEAR(cb.extents.x, 1.5f, 1e-4);
    EXPECT_NEAR(cb.extents.y, 0.5f, 1e-4);

    object& m = make("Mesh", {0, 1, 0});
    auto& mc = m.add_component<mesh_collider>();
    mc.mesh = tetrahedron();
    bounds mb = mc.world_bounds();
    EXPECT_NEAR(mb.center.y, 2, 1e-5);
    EXPECT_NEAR(mb.extents.y, 1, 1e-5);
}

// The box sizes of a coming scene are worked out from its sketch; the scene's own boxes, scaled
// objects and those switched off included, then need none of their own.
TEST(prepared_shapes, a_scene_built_after_its_sketch_works_out_no_box_sizes_of_its_own) {
    world w;
    w.register_scene("Yard", [](world& s) {
        auto add = [&](const char* name, vec3 size, vec3 scale, bool active) {
            object& o = s.create_object(name);
            o.transform().set_local_scale(scale);
            o.add_component<box_collider>().size = size;
            o.set_active(active);
        };
        add("crate", vec3{1}, vec3{1}, true);
        add("crate 2", vec3{1}, vec3{1}, true);
        add("plank", {4, 0.1f, 0.5f}, vec3{1}, true);
        // The scale counts towards the size: this box is kept as 2 x 1 x 3, apart from the plain
        // crates. Five boxes thus need four sizes, as the first two are the same.
        add("scaled crate", vec3{1}, {2, 1, 3}, true);
        add("hidden wall", {10, 3, 0.2f}, vec3{1}, false);
    });
    physics_world& physics = physics_world::of(w);
    physics.prepare_shapes(*w.sketch_scene("Yard"));
    EXPECT_EQ(physics.kept_box_sizes(), 4u);

    w.load_scene_now("Yard");
    w.step(1.0f / 30);
    // Passing true finds the box of the inactive wall as well. Once it is active, the next step
    // needs its shape, and a size not prepared from the sketch would raise the count.
    for (box_collider* c : w.find_components<box_collider>(true)) c->object().set_active(true);
    w.step(1.0f / 30);
    EXPECT_EQ(physics.kept_box_sizes(), 4u) << "the scene's boxes took the sizes worked out from the sketch";
}

}  // namespace
}  // namespace physics_test
