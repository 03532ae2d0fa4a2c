// The camera rig: the third-person pivot's angles and pitch clamp, its wall pull-in, and the
// position smoother on the rig's root.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/kit/camera_input.h"
#include "platform/kit/camera_position_smoother.h"
#include "platform/kit/third_person_camera.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace kit_test {
namespace {

using namespace engine;

// Time step of one simulated frame in seconds; the expected angles and distances below are worked
// out from it.
constexpr float kFrame = 1.0f / 30;

/// Look input held at fixed values.
struct held_look : camera_input {
    // Both start at zero, so adding the component turns nothing until a test sets a value.
    float h = 0, v = 0;
    float horizontal_camera_input() const override { return h; }
    float vertical_camera_input() const override { return v; }
};

// The members depend on their order. They are initialised from top to bottom, so the world must
// exist before make_pivot() uses it, and the pivot before its child and its rig are looked up.
struct rig_fixture : ::testing::Test {
    world w;
    object& pivot = make_pivot();
    object& cam = *pivot.child(0);
    third_person_camera& rig = *pivot.get_component<third_person_camera>();

    // Builds the pivot at a height of 1.5 with the camera as its first child, then adds the rig,
    // so the camera is already there when the rig arrives.
    object& make_pivot() {
        object& p = w.create_object("CameraControls");
        p.transform().set_position({0, 1.5f, 0});
        w.create_object("Camera", &p);
        p.add_component<third_person_camera>();
        return p;
    }
    // Adds a box collider without a rigid body. The size is the full extent, so a face lies half
    // of it away from the center.
    object& wall(vec3 center, vec3 size) {
        object& o = w.create_object("Wall");
        o.transform().set_position(center);
        o.add_component<box_collider>().size = size;
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
};

TEST_F(rig_fixture, input_turns_the_pivot_and_the_pitch_stops_at_its_limits) {
    auto& look = pivot.add_component<held_look>();
    look.v = 1;  // down at 250 degrees a second
    frames(3);
    // Three frames at 250 degrees a second make 3 * 250 / 30 = 25 degrees, still short of the
    // limit.
    EXPECT_NEAR(rig.pitch(), 3 * 250 * kFrame, 1e-3);
    frames(30);
    EXPECT_FLOAT_EQ(rig.pitch(), 60) << "looking down stops at the lower limit";
    look.v = -1;
    frames(60);
    EXPECT_FLOAT_EQ(rig.pitch(), -60) << "looking up stops at the upper limit";
    look.v = 0;
    look.h = 1;
    frames(60);
    // Sixty frames are two seconds, hence 2 * 250 = 500 degrees. The looser tolerance allows for
    // rounding over many small additions.
    EXPECT_NEAR(rig.yaw(), 500, 1e-2) << "the yaw is not limited or wrapped";
    EXPECT_LT(angle(pivot.transform().local_rotation(), euler(-60, 500, 0)), 0.01f);
}

TEST_F(rig_fixture, a_controller_can_drive_the_angles_instead) {
    rig.read_input = false;
    // Had this input been read, five frames would have turned the yaw by about 42 degrees.
    pivot.add_component<held_look>().h = 1;
    rig.set_angles(75, -30);
    // set_angles() applies the same pitch limit as input does, so 75 becomes 60, while the yaw is
    // taken as given.
    EXPECT_EQ(rig.pitch(), 60);
    EXPECT_EQ(rig.yaw(), -30);
    EXPECT_LT(angle(pivot.transform().rotation(), euler(60, -30, 0)), 0.01f) << "turned at once";
    frames(5);
    EXPECT_EQ(rig.yaw(), -30) << "input ignored";

    rig.apply_rotation = false;
    pivot.transform().set_rotation(euler(10, 90, 0));  // the controller writes the pivot itself
    frames(1);
    // The rig still places the camera with apply_rotation off: 5 units behind the pivot, along
    // whatever direction the pivot now faces.
    EXPECT_LT(distance(cam.transform().position(), vec3{0, 1.5f, 0} - pivot.transform().forward() * 5.0f), 1e-4);
}

TEST_F(rig_fixture, starts_from_the_pivots_rotation_with_signed_angles) {
    // The rig takes its starting angles from the pivot when it is added, so the rotation has to be
    // set first. The fixture's rig already exists, hence the separate world.
    world w2;
    object& p = w2.create_object("CameraControls");
    p.transform().set_local_rotation(euler(-20, 350, 0));
    auto& r = p.add_component<third_person_camera>();
    EXPECT_NEAR(r.pitch(), -20, 1e-3) << "a slight upward tilt, not 340 clamped to 60";
    EXPECT_NEAR(r.yaw(), -10, 1e-3);
}

TEST_F(rig_fixture, a_wall_pulls_the_camera_in_at_once_and_it_eases_back_out) {
    frames(1);
    EXPECT_NEAR(rig.current_distance(), 5, 1e-4);
    EXPECT_LT(distance(cam.transform().position(), vec3{0, 1.5f, -5}), 1e-4) << "behind the pivot";

    // The box is centered at -2.1 and 0.2 thick, so the face toward the pivot is at -2.1 + 0.1 =
    // -2. The camera stops wall_margin short of it.
    object& blocker = wall({0, 1.5f, -2.1f}, {4, 4, 0.2f});  // near face at z = -2
    frames(1);
    EXPECT_NEAR(rig.current_distance(), 2 - rig.wall_margin, 1e-3);
    EXPECT_NEAR(cam.transform().position().z, -(2 - rig.wall_margin), 1e-3);

    blocker.get_component<box_collider>()->set_enabled(false);
    frames(1);
    // Read one frame after the obstacle goes, to catch the camera partway: beyond where it was
    // held but not yet at its full distance.
    const float first = rig.current_distance();
    EXPECT_GT(first, 1.8f);
    EXPECT_LT(first, 5) << "eases out, not jumps";
    frames(60);
    EXPECT_NEAR(rig.current_distance(), 5, 1e-3);

    // The near face is only 0.1 behind the pivot. The room left there is too small, so the
    // distance stops at min_distance instead of shrinking further.
    wall({0, 1.5f, -0.15f}, {4, 4, 0.1f});  // right behind the pivot
    frames(1);
    EXPECT_FLOAT_EQ(rig.current_distance(), rig.min_distance);
}

TEST_F(rig_fixture, the_characters_own_colliders_and_triggers_do_not_pull_it_in) {
    world w2;
    object& player = w2.create_object("Player");
    // Without gravity the player stays put during the step, so the distance checked below is not
    // affected by a fall.
    player.add_component<rigid_body>().use_gravity = false;
    object& pack = w2.create_object("Backpack", &player);
    // The pack spans z from -1.5 to -0.5 and the fog from -3.5 to -2.5, both across the line from
    // the pivot to the camera. The pack is skipped for belonging to the same character as the
    // pivot, the fog for being a trigger.
    pack.transform().set_local_position({0, 1.5f, -1});
    pack.add_component<box_collider>().size = vec3{1};
    object& fog = w2.create_object("Fog");
    fog.transform().set_position({0, 1.5f, -3});
    auto& t = fog.add_component<box_collider>();
    t.size = vec3{1};
    t.is_trigger = true;
    object& p = w2.create_object("CameraControls", &player);
    p.transform().set_local_position({0, 1.5f, 0});
    w2.create_object("Camera", &p);
    auto& r = p.add_component<third_person_camera>();
    w2.step(kFrame);
    EXPECT_NEAR(r.current_distance(), 5, 1e-4);
}

// Hangs the smoothed root under the player, 1.5 up. As in the rig fixture, the members must stay
// in this order because each one uses those above it.
struct smoother_fixture : ::testing::Test {
    world w;
    object& player = w.create_object("Player");
    object& root = make_root();
    camera_position_smoother& smoother = *root.get_component<camera_position_smoother>();

    object& make_root() {
        object& r = w.create_object("CameraRoot", &player);
        r.transform().set_local_position({0, 1.5f, 0});
        r.add_component<camera_position_smoother>();
        return r;
    }
    // How far the root is from where a plain child would sit. The player is never rotated in these
    // tests, so adding the offset directly is enough.
    float error() const { return distance(root.transform().position(), player.transform().position() + vec3{0, 1.5f, 0}); }
};

TEST_F(smoother_fixture, glides_after_a_jump_of_its_target_and_converges) {
    w.step(kFrame);
    EXPECT_LT(error(), 1e-6);
    player.transform().set_position({1, 0, 0});
    // The jump is one unit long, so the first frame must already bring the error below 1. From
    // there it has to shrink in every frame, without overshooting into a larger one.
    float last = 1;
    for (int i = 0; i < 10; ++i) {
        w.step(kFrame);
        const float e = error();
        EXPECT_LT(e, last) << "frame " << i;
        last = e;
    }
    EXPECT_NEAR(root.transform().position().x, 1, 1e-3);
    EXPECT_NEAR(root.transform().position().y, 1.5f, 1e-6);
}

TEST_F(smoother_fixture, lags_a_steadily_moving_target_by_a_bounded_steady_amount) {
    std::vector<float> lag;
    for (int i = 0; i < 30; ++i) {
        // The target moves 5 / 30, about 0.17 units, before each step. The lag settles when a
        // frame of smoothing makes up exactly that much, which is why the last two values agree.
        player.transform().translate({0, 0, 5 * kFrame});
        w.step(kFrame);
        lag.push_back(error());
    }
    EXPECT_LT(lag.back(), 5 * kFrame) << "less than one frame of travel";
    EXPECT_NEAR(lag.back(), lag[lag.size() - 2], 1e-5) << "steady";
}

TEST_F(smoother_fixture, switched_off_it_sits_at_its_place_and_switched_on_it_snaps) {
    player.transform().set_position({3, 0, 0});
    w.step(kFrame);
    // Makes sure there is a lag to remove; otherwise the check after switching off would prove
    // nothing.
    ASSERT_GT(error(), 0.1f);
    smoother.set_enabled(false);
    // No step has run since the switch, so disabling itself must put the root in its place.
    EXPECT_LT(error(), 1e-6);
    player.transform().set_position({-2, 0, 0});
    w.step(kFrame);
    EXPECT_LT(error(), 1e-6) << "follows rigidly while off";

    smoother.set_enabled(true);
    player.transform().set_position({0, 0, 4});
    w.step(kFrame);
    EXPECT_GT(error(), 0.1f) << "smoothing again";
}

TEST_F(smoother_fixture, follows_another_target_keeping_its_offset_and_stays_when_it_is_gone) {
    object& other = w.create_object("Lift");
    other.transform().set_position({0, 1.5f, 0});
    smoother.set_target(&other);
    // The offset is measured when the target is set. The lift stands exactly where the root is, so
    // it comes out as zero.
    EXPECT_LT(distance(smoother.offset(), vec3{0}), 1e-6);
    other.transform().set_position({0, 1.5f, 2});
    for (int i = 0; i < 20; ++i) w.step(kFrame);
    EXPECT_NEAR(root.transform().position().z, 2, 1e-3);
    other.destroy();
    // The root no longer has a target to follow. One step passes after the destruction, then the
    // position is noted and must be exactly the same a step later.
    w.step(kFrame);
    const vec3 at = root.transform().position();
    w.step(kFrame);
    EXPECT_EQ(root.transform().position(), at);
}

}  // namespace
}  // namespace kit_test
