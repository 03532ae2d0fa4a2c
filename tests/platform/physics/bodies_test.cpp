// Rigid bodies: one simulation step per fixed step, forces, moves, teleports, gravity,
// kinematic bodies, resting on a floor, and the scene unload.

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Each test builds a small world through the fixture's helpers, advances it by physics steps and
// compares transforms, velocities or counts with values worked out by hand. Forces and moves asked
// of a body wait for the next step, which uses them up, so the order is set up, step, then read.
// The expected numbers rest on a fixed step of 0.02 s, so one second is 50 steps. The later tests
// turn from single bodies to resting contact and to what a scene load removes.
constexpr float kStep = time_state::fixed_step;

TEST_F(physics_fixture, runs_one_simulation_step_per_fixed_step) {
    object& o = make("Ball", {0, 10, 0});
    o.add_component<sphere_collider>();
    rigid_body& rb = body(o);
    // Frames of 1/30 s do not line up with steps of 0.02 s: 30 frames have to yield 50 steps, so
    // some frames run more steps than others.
    w.run_for(1.0f, 1.0f / 30.0f);
    EXPECT_EQ(physics().step_count(), 50);
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3) << "one second of free fall";
    // At time scale zero another 30 frames pass but no simulated time does, so the count has to
    // stay at 50.
    w.time().set_time_scale(0);
    w.run_for(1.0f, 1.0f / 30.0f);
    EXPECT_EQ(physics().step_count(), 50);
}

struct force_case {
    force_mode mode;
    float expected_speed;  // after one step, for 10 along x on a 2 kg body
};

class force_modes : public physics_fixture, public ::testing::WithParamInterface<force_case> {};

TEST_P(force_modes, change_velocity_by_mass_and_step_as_named) {
    object& o = make("Crate", {0, 0, 0});
    box(o);
    rigid_body& rb = body(o, false, false);
    // A mass other than 1 is needed to tell the modes apart: at 1 kg force would match
    // acceleration and impulse would match velocity_change.
    rb.mass = 2;
    rb.add_force({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(rb.velocity(), vec3{0}) << "applied at the next step";
    step();
    EXPECT_NEAR(rb.velocity().x, GetParam().expected_speed, 1e-4);
    step();
    EXPECT_NEAR(rb.velocity().x, GetParam().expected_speed, 1e-4) << "used up by one step";
}

// With a step of 0.02 s the four speeds are 0.1, 0.2, 5 and 10 m/s: force and impulse divide by
// the 2 kg mass, force and acceleration multiply by the step.
INSTANTIATE_TEST_SUITE_P(table, force_modes,
                         ::testing::Values(force_case{force_mode::force, 10.0f / 2 * kStep},
                                           force_case{force_mode::acceleration, 10.0f * kStep},
                                           force_case{force_mode::impulse, 10.0f / 2},
                                           force_case{force_mode::velocity_change, 10.0f}));

TEST_F(physics_fixture, a_force_in_the_bodys_own_frame_turns_with_it) {
    object& o = make("Rocket", {0, 0, 0});
    o.transform().set_rotation(euler(0, 90, 0));  // +Z forward becomes +X
    box(o);
    rigid_body& rb = body(o, false, false);
    rb.add_force({0, 0, 3}, force_mode::velocity_change, force_space::self);
    step();
    EXPECT_NEAR(rb.velocity().x, 3, 1e-4);
    // A push read in world space would have put the 3 here and left x at zero.
    EXPECT_NEAR(rb.velocity().z, 0, 1e-4);
}

TEST_F(physics_fixture, drag_limits_the_speed_a_steady_push_builds) {
    object& o = make("Rocket", {0, 0, 0});
    box(o);
    rigid_body& rb = body(o, false, false);
    rb.drag = 5;
    // One step uses a push up, so it is given again before each one. The speed after n steps is 9
    // * (1 - 0.9^n), that is 0.9, then 1.71, and after 200 steps the remainder is far below the
    // tolerance.
    for (int i = 0; i < 200; ++i) {
        rb.add_force({0, 0, 1}, force_mode::velocity_change);
        step();
    }
    // v = (v + 1) * (1 - drag * step) settles at (1 - 0.1) / 0.1.
    EXPECT_NEAR(rb.velocity().z, 9, 1e-2);
}

TEST_F(physics_fixture, move_position_takes_effect_at_the_next_step) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        object& o = make("Lift", {0, 0, 0});
        box(o);
        rigid_body& rb = body(o, kinematic, false);
        step();
        rb.move_position({0, 1, 0});
        rb.move_rotation(euler(0, 90, 0));
        // Until the step runs, the transform still shows the old place; the request alone must not
        // move it.
        EXPECT_EQ(o.transform().position(), vec3(0));
        step();
        EXPECT_NEAR(o.transform().position().y, 1, 1e-5);
        EXPECT_LT(angle(o.transform().rotation(), euler(0, 90, 0)), 0.01f);
        if (kinematic) {
            // One metre covered in one step of 0.02 s reads as 50 m/s.
            EXPECT_NEAR(rb.velocity().y, 1 / kStep, 1e-2) << "a kinematic move sweeps";
        }
        step();
        EXPECT_NEAR(o.transform().position().y, 1, 1e-5) << "the move is used up";
        // Destruction is carried out at the end of a frame, so the step after it clears this lift
        // away before the next pass builds another at the same spot.
        o.destroy();
        step();
    }
}

TEST_F(physics_fixture, writing_the_transform_teleports_a_dynamic_body_and_keeps_its_velocity) {
    object& o = make("Player", {0, 0, 0});
    box(o);
    rigid_body& rb = body(o, false, false);
    rb.set_velocity({1, 0, 0});
    step();
    o.transform().set_position({5, 5, 5});
    step();
    // The step after the jump still integrates the kept velocity: 5 + 1 * 0.02 = 5.02. Losing the
    // velocity would leave exactly 5.
    EXPECT_NEAR(o.transform().position().x, 5 + kStep, 1e-4);
    EXPECT_NEAR(o.transform().position().y, 5, 1e-4);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4);

    // The forced move: kinematic, set the position, dynamic again, all in one call.
    rb.is_kinematic = true;
    // The object has no parent, so its local position is also its world position.
    o.transform().set_local_position({-3, 0, 0});
    // No step runs while the body is kinematic, and the velocity of 1 has to survive both
    // switches, giving -3 + 0.02 = -2.98 after the step.
    rb.is_kinematic = false;
    step();
    EXPECT_NEAR(o.transform().position().x, -3 + kStep, 1e-4);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-4);
}

TEST_F(physics_fixture, the_gravity_switch_decides_whether_a_body_falls) {
    object& o = make("Ball", {0, 0, 0});
    o.add_component<sphere_collider>();
    rigid_body& rb = body(o, false, false);
    step(10);
    EXPECT_EQ(o.transform().position(), vec3(0));
    rb.use_gravity = true;
    step(10);
    // Ten steps are 0.2 s, so the speed is 9.81 * 0.2 = 1.962 m/s downwards and the drop about 0.2
    // m, well past the 0.1 m asked for below.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 10 * kStep, 1e-3);
    EXPECT_LT(o.transform().position().y, -0.1f);
}

TEST_F(physics_fixture, a_kinematic_body_ignores_velocity_and_forces_and_follows_its_transform) {
    object& o = make("Door", {0, 0, 0});
    box(o);
    // Gravity stays on by default here, so the five steps below also show that it does not pull a
    // kinematic body.
    rigid_body& rb = body(o, true);
    rb.set_velocity({1, 2, 3});
    rb.add_force({0, 100, 0}, force_mode::impulse);
    EXPECT_EQ(rb.velocity(), vec3(0));
    step(5);
    EXPECT_EQ(o.transform().position(), vec3(0));
    o.transform().set_position({2, 0, 0});
    step();
    EXPECT_EQ(o.transform().position(), vec3(2, 0, 0));
    // Compare move_position, where a kinematic body covering 1 m in a step reports 50 m/s.
    EXPECT_EQ(rb.velocity(), vec3(0)) << "a transform write is a jump, not a sweep";
}

TEST_F(physics_fixture, freeze_rotation_keeps_a_body_upright) {
    floor();
    object& o = make("Walker", {0, 1, 0});
    o.transform().set_rotation(euler(0, 0, 30));  // lands on an edge
    box(o);
    rigid_body& rb = body(o);
    rb.freeze_rotation = true;
    // Two things could turn the body: this spin and the tipping torque of landing on an edge. With
    // rotation frozen, neither may leave a trace after 100 steps.
    rb.set_angular_velocity({0, 90, 0});
    step(100);
    EXPECT_LT(angle(o.transform().rotation(), euler(0, 0, 30)), 0.01f);
    EXPECT_EQ(rb.angular_velocity(), vec3(0));
}

TEST_F(physics_fixture, a_body_dropped_on_a_floor_comes_to_rest_on_it) {
    floor();
    object& crate = make("Crate", {0, 3, 0});
    box(crate);
    rigid_body& a = body(crate);
    // Three metres to the side, so the two unit cubes fall and settle without touching each other.
    object& hull = make("Hull", {3, 3, 0});
    auto& m = hull.add_component<mesh_collider>();
    // A unit cube as triangles; the convex switch makes it usable on a dynamic body.
    m.mesh = make_collision_mesh(
        {{-.5f, -.5f, -.5f},
         {.5f, -.5f, -.5f},
         {.5f, .5f, -.5f},
         {-.5f, .5f, -.5f},
         {-.5f, -.5f, .5f},
         {.5f, -.5f, .5f},
         {.5f, .5f, .5f},
         {-.5f, .5f, .5f}},
        {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7, 0, 3, 7, 0, 7, 4, 1, 5, 6, 1, 6, 2});
    m.convex = true;
    rigid_body& b = body(hull);
    // Falling 2.5 m takes about 0.7 s, or 36 steps; 150 steps leave over two seconds to settle.
    step(150);
    for (auto* o : {&crate, &hull}) {
        SCOPED_TRACE(o->name());
        EXPECT_NEAR(o->transform().position().y, 0.5f, 0.01f);
        EXPECT_LT(angle(o->transform().up(), vec3_up), 1.0f);
    }
    EXPECT_LT(magnitude(a.velocity()), 1e-3f);
    EXPECT_LT(magnitude(b.velocity()), 1e-3f);
    // A low speed at one moment could still hide a slow drift, so the position is compared again
    // 100 steps, or two seconds, later.
    vec3 before = hull.transform().position();
    step(100);
    EXPECT_LT(distance(hull.transform().position(), before), 1e-3f) << "resting, not creeping";
}

// A body whose one collider sits at its origin simulates that shape alone; a centre set before
// the first step, or later while it falls, must still move the shape off the body's origin.
class centre_set_after : public physics_fixture, public ::testing::WithParamInterface<int> {};

TEST_P(centre_set_after, steps_shifts_the_bodys_shape) {
    floor();
    object& crate = make("Crate", {0, 3, 0});
    box_collider& c = box(crate);
    body(crate);
    // With 0 no step runs, so the centre is set before the body is first simulated; with 10 the
    // crate has already fallen for 0.2 s.
    step(GetParam());
    // The unit box now spans 0.5 to 1.5 above the object's origin, so it meets the floor when the
    // origin is at -0.5. A shape left at the origin would stop at +0.5 instead.
    c.center = {0, 1, 0};
    step(150);
    // The box rests on the floor, 1 m above its object.
    EXPECT_NEAR(crate.transform().position().y, -0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(table, centre_set_after, ::testing::Values(0, 10));

TEST_F(physics_fixture, scene_unload_takes_the_scenes_bodies_and_colliders_along) {
    w.register_scene("Level", [this](world&) {
        object& f = make("Floor", {0, 0, 0});
        box(f);
        object& b = make("Ball", {0, 5, 0});
        b.add_component<sphere_collider>();
        body(b);
    });
    w.register_scene("Empty", [](world&) {});
    object& kept = make("Kept", {0, 0, 0});
    box(kept);
    body(kept, true);
    w.keep_across_loads(kept);
    w.load_scene_now("Level");
    step();
    // Colliders are those of Floor, Ball and Kept; bodies are those of Ball and Kept, since Floor
    // has no rigid body.
    EXPECT_EQ(physics().collider_count(), 3u);
    EXPECT_EQ(physics().body_count(), 2u);
    w.load_scene_now("Empty");
    // Read with no step in between: the load itself has to take the scene's colliders and bodies
    // out of the simulation.
    EXPECT_EQ(physics().collider_count(), 1u);
    EXPECT_EQ(physics().body_count(), 1u);
    // Runs the simulation once more after the removal, with Kept as its one remaining body.
    step();
}

}  // namespace
}  // namespace physics_test
