// The ground-sensing mover driven by a minimal walker: resting, slopes, steps, ledges, the
// ground layers, the character's own colliders, the ceiling detector and bad settings.

#include <algorithm>
#include <cmath>

#include "kit_fixture.h"

namespace kit_test {
namespace {

// In degrees. Both the ramp's rotation and the expected heights derive from it, so they change
// together: tan 30 is about 0.577, the rise for each unit walked along z.
constexpr float kSlope = 30;
const float kCos = std::cos(glm::radians(kSlope));

/// The largest distance between any recorded position and `p`.
float max_drift(const std::vector<vec3>& trail, std::size_t from, vec3 p) {
    // An empty range gives 0, which would pass any upper limit, so callers must record steps after
    // taking the start index.
    float d = 0;
    for (std::size_t i = from; i < trail.size(); ++i) d = std::max(d, distance(trail[i], p));
    return d;
}

// The parameter is the height of the feet above the floor at the start.
class start_height : public kit_fixture, public ::testing::WithParamInterface<float> {};

TEST_P(start_height, settles_on_flat_ground_and_does_not_drift) {
    floor();
    // Standing away from the origin lets the test tell holding a position from being pulled to
    // zero.
    object& p = character({1, GetParam(), 2});
    // A free fall of 2 under a gravity of 30 takes sqrt(4 / 30), about 0.37 s, so a second covers
    // the drop and the settling.
    seconds(1);
    const vec3 rest = p.transform().position();
    EXPECT_NEAR(rest.y, 0, 1e-3) << "feet on the floor";
    EXPECT_NEAR(rest.x, 1, 1e-4);
    EXPECT_NEAR(rest.z, 2, 1e-4);
    // Taken before the next run so that the drift and grounded checks cover only the five seconds
    // at rest, not the landing.
    const std::size_t from = walker_of(p).feet.size();
    seconds(5);
    EXPECT_LT(max_drift(walker_of(p).feet, from, rest), 1e-4);
    EXPECT_TRUE(std::all_of(walker_of(p).grounded.begin() + from, walker_of(p).grounded.end(), [](bool g) { return g; }));
    EXPECT_NEAR(magnitude(mover_of(p).velocity()), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(kit, start_height, ::testing::Values(0.0f, 0.25f, 2.0f));

/// A 30 degree ramp rising toward +z, 40 long; its top face passes through (0, `top`, 0).
struct ramp_fixture : kit_fixture {
    float top = 0;
    vec3 normal{0};
    vec3 uphill{0};
    void SetUp() override {
        object& r = box("Ramp", {0, 0, 0}, {10, 1, 40}, {-kSlope, 0, 0});
        normal = r.transform().up();
        uphill = r.transform().forward();
        // The top face lies 0.5 from the box's centre along its normal. Measured straight up that
        // is 0.5 / cos 30, about 0.577.
        top = 0.5f / kCos;
    }
};

TEST_F(ramp_fixture, stands_still_on_a_slope_with_no_input) {
    // The rise per unit of length is sin 30 = 0.5. A rotation with the wrong sign would turn the
    // ramp around and make the later heights meaningless, so the test stops here.
    ASSERT_GT(uphill.y, 0.4f) << "the ramp rises toward +z";
    object& p = character({0, top + 0.5f, 0});
    seconds(1);
    const vec3 rest = p.transform().position();
    EXPECT_NEAR(rest.y, top, 2e-3) << "feet on the ramp, straight below the centre";
    const std::size_t from = walker_of(p).feet.size();
    seconds(5);
    EXPECT_LT(max_drift(walker_of(p).feet, from, rest), 1e-4) << "no sliding down the slope";
    const mover& m = mover_of(p);
    EXPECT_TRUE(m.is_grounded());
    EXPECT_LT(angle(m.ground_normal(), normal), 0.1f);
    EXPECT_NEAR(angle(m.ground_normal(), vec3_up), kSlope, 0.1f);
}

TEST_F(ramp_fixture, walks_up_and_down_a_slope_smoothly_without_leaving_it) {
    // At z = -4 the surface is 4 * 0.577 = 2.31 below top, so the character first drops about 2.4
    // onto the ramp.
    object& p = character({0, top + 0.1f, -4});
    seconds(1);
    walker& wk = walker_of(p);
    // Walking down starts where walking up ended: 1.5 s at 5 units/s goes from z = -4 to about 3.5
    // and back, well within the ramp.
    for (float dir : {1.0f, -1.0f}) {
        wk.walk = vec3{0, 0, 5 * dir};  // horizontal input, as a controller gives it
        const std::size_t from = wk.feet.size();
        seconds(1.5f);
        EXPECT_TRUE(std::all_of(wk.grounded.begin() + from, wk.grounded.end(), [](bool g) { return g; }))
            << "the extended probe keeps it on the slope, walking " << (dir > 0 ? "up" : "down");
        // After the first steps the height changes by the same amount every step: no jitter.
        const float expected = 5 * dir * std::tan(glm::radians(kSlope)) * time_state::fixed_step;
        // The first three steps are left out because the speed has just changed or turned around.
        // The bound i + 1 keeps the last comparison inside the list.
        for (std::size_t i = from + 3; i + 1 < wk.feet.size(); ++i)
            ASSERT_NEAR(wk.feet[i + 1].y - wk.feet[i].y, expected, 2e-3) << "step " << i - from;
        const vec3 at = p.transform().position();
        // The height of the surface directly under the character's centre, from the slope's
        // straight-line equation.
        const float ground_y = top + at.z * std::tan(glm::radians(kSlope));
        EXPECT_NEAR(at.y, ground_y, 0.1f) << "feet stay on the ramp";
    }
}

struct step_case {
    float height;
    bool climbs;
};

class step_heights : public kit_fixture, public ::testing::WithParamInterface<step_case> {};

TEST_P(step_heights, walking_into_a_step_climbs_it_only_when_low_enough) {
    floor();
    const float h = GetParam().height;
    // Centring the box at half its height puts its underside on the floor, so only its height
    // varies between cases.
    box("Step", {0, h * 0.5f, 5}, {10, h, 6}, {});  // front face at z = 2
    object& p = character({0, 0, 0});
    seconds(0.2f);
    walker_of(p).walk = {0, 0, 5};
    // Unhindered, 1.5 s at 5 units/s covers 7.5, which is past z = 4 but short of the step's far
    // edge at z = 8, so a climber is still on top when measured.
    seconds(1.5f);
    const vec3 at = p.transform().position();
    if (GetParam().climbs) {
        EXPECT_GT(at.z, 4) << "walked on over the step";
        EXPECT_NEAR(at.y, h, 2e-3) << "feet on top of the step";
        EXPECT_TRUE(mover_of(p).is_grounded());
    } else {
        // With a radius of 0.5 the centre should stop near z = 1.5. The limit of 2 only requires
        // that it has not passed the face.
        EXPECT_LT(at.z, 2) << "stopped at the step's face";
        EXPECT_LT(at.y, 0.1f) << "the capsule may lean on the edge, not climb it";
        const std::size_t n = walker_of(p).feet.size();
        // Only the last 25 recorded steps are compared, so the approach and the impact do not
        // count as jitter.
        EXPECT_LT(max_drift(walker_of(p).feet, n - 25, at), 1e-4) << "and rests there without jitter";
    }
}

// The mover's default step height is 0.4, so 0.3 lies below the limit and the other two above it.
INSTANTIATE_TEST_SUITE_P(kit, step_heights,
                         ::testing::Values(step_case{0.3f, true}, step_case{0.6f, false}, step_case{1.0f, false}));

TEST_F(kit_fixture, walking_down_a_step_keeps_the_ground_and_off_a_ledge_falls) {
    box("Upper", {0, -0.5f, 0}, {4, 1, 4});        // top at 0, edge at z = 2
    box("Lower", {0, -0.8f, 5}, {4, 1, 6});        // a 0.3 step down, edge at z = 8
    box("Pit", {0, -10.5f, 10}, {40, 1, 40});      // far below
    object& p = character({0, 0, 0});
    seconds(0.2f);
    walker& wk = walker_of(p);
    wk.walk = {0, 0, 4};
    // The loop below walks to z = 7, past the step down at z = 2 but still short of the ledge at z
    // = 8, so every recorded step should be grounded.
    std::size_t from = wk.feet.size();
    while (p.transform().position().z < 7) steps(1);
    EXPECT_TRUE(std::all_of(wk.grounded.begin() + from, wk.grounded.end(), [](bool g) { return g; }))
        << "the 0.3 step down is followed without leaving the ground";
    EXPECT_NEAR(p.transform().position().y, -0.3f, 2e-3);
    // At 4 units/s it reaches the edge after about 0.25 s and then falls for up to 0.75 s, roughly
    // 8 units. That is well under -2 yet still above the pit floor at -10, so it is caught in the
    // air.
    seconds(1);
    EXPECT_FALSE(mover_of(p).is_grounded()) << "walked off the ledge";
    EXPECT_LT(p.transform().position().y, -2) << "falling";
    seconds(2);
    EXPECT_TRUE(mover_of(p).is_grounded());
    EXPECT_NEAR(p.transform().position().y, -10, 2e-3) << "landed on the pit floor";
}

// The parameter is how far the capsule's centre starts beyond the ledge's edge. Its radius is 0.5.
class edge_offset : public kit_fixture, public ::testing::WithParamInterface<float> {};

TEST_P(edge_offset, a_character_past_an_edge_stands_on_it_or_falls_but_never_hangs) {
    box("Ledge", {0, -0.5f, 0}, {4, 1, 4});  // edge at z = 2
    object& p = character({0, 0, 2 + GetParam()});
    seconds(2);
    const float y = p.transform().position().y;
    // The limit of 0.4 separates the tested offsets 0.35 and 0.47. At 0.47 part of the capsule
    // still overlaps the ledge from above, yet it must slide off rather than rest there.
    if (GetParam() < 0.4f) {
        EXPECT_TRUE(mover_of(p).is_grounded()) << "the capsule's foot is still on the ledge";
        EXPECT_NEAR(y, 0, 2e-3);
        EXPECT_NEAR(p.transform().position().z, 2 + GetParam(), 1e-4);
    } else {
        // There is nothing below the ledge, so a character that has slipped off keeps falling and
        // -5 leaves time for the slide.
        EXPECT_LT(y, -5) << "slid off and fell instead of hanging on the edge";
    }
}

INSTANTIATE_TEST_SUITE_P(kit, edge_offset, ::testing::Values(0.02f, 0.2f, 0.35f, 0.47f, 0.6f));

TEST_F(kit_fixture, walking_stops_dead_when_the_input_stops) {
    floor();
    object& p = character({0, 0, 0});
    walker_of(p).walk = {3, 0, 4};
    seconds(1);
    // The walk (3, 0, 4) has length 5, and the mover should pass that speed on undiminished.
    EXPECT_NEAR(magnitude(mover_of(p).velocity()), 5, 1e-3);
    walker_of(p).walk = vec3{0};
    // One step lets the zero velocity take effect before the position is noted, so whatever moves
    // afterwards is sliding.
    steps(1);
    const vec3 stop = p.transform().position();
    seconds(2);
    EXPECT_LT(distance(p.transform().position(), stop), 1e-4) << "no sliding on flat ground";
}

TEST_F(kit_fixture, slides_along_a_wall_at_full_speed_and_still_pushes_loose_bodies) {
    floor();
    box("Wall", {1.5f, 1, 0}, {1, 2, 40});  // face at x = 1
    object& crate = box("Crate", {-2, 0.5f, 0}, {1, 1, 1});
    // The rigid body turns the static box into a loose one that can be pushed.
    crate.add_component<rigid_body>();
    object& p = character({0.4f, 0, 0});
    seconds(0.2f);
    // A diagonal of length 5: about 3.54 into the wall and 3.54 along it. Only the second part can
    // turn into movement.
    walker_of(p).walk = vec3{1, 0, 1} * (5 / std::sqrt(2.0f));
    seconds(1);
    // Noted after a second of contact, so the measured stretch is all sliding: at least 0.95 *
    // 3.54 = 3.36 units in one second.
    const float z0 = p.transform().position().z;
    seconds(1);
    EXPECT_NEAR(p.transform().position().x, 0.5f, 0.01f) << "held at the wall";
    EXPECT_GT(p.transform().position().z - z0, 0.95f * 5 / std::sqrt(2.0f)) << "next to no friction braking along it";

    // Back at the origin, the capsule touches the crate's face at x = -1.5 once its centre reaches
    // x = -1, which leaves most of the second for pushing.
    p.transform().set_position({0, 0, 0});
    walker_of(p).walk = {-3, 0, 0};
    seconds(1);
    // The crate's centre started at x = -2, so it has to have moved by more than half a unit.
    EXPECT_LT(crate.transform().position().x, -2.5f) << "a dynamic body is pushed, not slid along";
}

TEST_F(kit_fixture, ground_on_the_ignore_raycast_layer_is_not_ground) {
    floor().set_layer(ignore_raycast_layer);
    object& p = character({0, 0, 0});
    seconds(1);
    EXPECT_FALSE(mover_of(p).is_grounded());
    // Changing the mask on a running mover has to take effect within the next steps, without
    // rebuilding anything.
    mover_of(p).ground_layers = all_layers;
    steps(2);
    EXPECT_TRUE(mover_of(p).is_grounded()) << "a mask that names the layer sees it";
}

TEST_F(kit_fixture, the_characters_own_colliders_and_triggers_are_not_ground) {
    floor();
    // The trigger spans y from 0.4 to 0.6 and the satchel below from 0.65 to 0.95. Both lie
    // between the floor and the capsule's centre at 1.2, in the way of a downward probe.
    box("Trigger", {0, 0.5f, 0}, {2, 0.2f, 2}).get_component<box_collider>()->is_trigger = true;
    object& p = character({0, 0, 0});
    object& part = w.create_object("Satchel", &p);  // a collider of the character's body, under its centre
    part.transform().set_local_position({0, 0.8f, 0});
    part.add_component<box_collider>().size = vec3{0.3f};
    seconds(1);
    EXPECT_TRUE(mover_of(p).is_grounded());
    // Comparing the collider itself shows what was hit, which the grounded flag alone would not.
    EXPECT_EQ(mover_of(p).ground_collider(), w.find("Floor")->get_component<box_collider>());
    EXPECT_NEAR(p.transform().position().y, 0, 2e-3);
}

TEST_F(kit_fixture, ceiling_detector_reports_a_ceiling_but_not_a_wall) {
    floor();
    box("Wall", {1.5f, 1, 0}, {1, 2, 4});       // face at x = 1
    box("Ceiling", {0, 2.8f, 5}, {4, 1, 4});    // underside at 2.3, over z in [3, 7]
    object& p = character({0, 0, 0});
    walker& wk = walker_of(p);
    wk.walk = {4, 0, 0};
    seconds(1);
    EXPECT_LT(p.transform().position().x, 0.55f) << "stopped by the wall";
    // This has to be checked before the jump, because the walker never clears saw_ceiling once it
    // is set.
    EXPECT_FALSE(wk.saw_ceiling);
    wk.walk = {0, 0, 0};
    p.transform().set_position({0, 0, 5});
    steps(5);
    // Without a ceiling, a speed of 8 under a gravity of 30 would rise 64 / 60, about 1.07. The
    // character is 2 high under an underside at 2.3, so only 0.3 is free.
    wk.jump_speed = 8;
    seconds(1);
    EXPECT_TRUE(wk.saw_ceiling);
    EXPECT_LT(std::ranges::max(wk.feet, {}, [](vec3 f) { return f.y; }).y, 0.35f) << "the ceiling stopped the jump";
    EXPECT_FALSE(p.get_component<ceiling_detector>()->hit_ceiling()) << "reset every step by the walker";
}

TEST_F(kit_fixture, shapes_the_capsule_from_the_settings_and_keeps_good_values_on_bad_input) {
    object& p = character({0, 0, 0});
    mover& m = mover_of(p);
    auto& c = *p.get_component<capsule_collider>();
    EXPECT_FLOAT_EQ(c.height, 1.6f) << "the step height is left under the capsule";
    // The capsule keeps the top at 2 and gives up the lowest 0.4 for steps: its height is 1.6 and
    // its centre lies at 0.4 + 0.8 = 1.2.
    EXPECT_FLOAT_EQ(c.center.y, 1.2f);
    EXPECT_FALSE(m.body()->use_gravity);
    EXPECT_TRUE(m.body()->freeze_rotation);

    log_capture log;
    m.set_collider_height(std::nanf(""));
    m.set_collider_radius(-1);
    m.set_step_height(std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.count("mover on 'Player'"), 3);
    // Each refused value leaves the earlier setting in force, so the capsule is never built from a
    // bad number.
    EXPECT_EQ(m.collider_height(), 2);
    EXPECT_EQ(m.collider_radius(), 0.5f);
    EXPECT_EQ(m.step_height(), 0.4f);

    m.set_step_height(1.5f);
    EXPECT_TRUE(log.contains("leaves no room"));
    // The step is limited to 2 - 2 * 0.5 = 1, which leaves a capsule of height 1: just its two
    // round ends, the shortest this radius allows.
    EXPECT_FLOAT_EQ(c.height, 1.0f) << "step clamped to height - 2 radius";
    m.set_velocity(vec3{std::nanf(""), 0, 0});
    EXPECT_TRUE(log.contains("velocity is not a number"));
}

}  // namespace
}  // namespace kit_test
