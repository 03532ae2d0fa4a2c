// Rotations, vectors and the transform hierarchy. Y up, +Z forward, +X right; Euler angles
// in degrees applied Z, then X, then Y.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace core_test {
namespace {

using engine::quat;
using engine::vec3;
using engine::world;

// False as soon as one component is NaN or infinite.
bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

::testing::AssertionResult near(vec3 got, vec3 want, float eps = 1e-4f) {
    // The tolerance applies to the length of the difference, not to each component. Angles are
    // compared as plain numbers too, so 0 and 360 count as far apart.
    if (finite(got) && glm::length(got - want) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << engine::format_vec3(got) << " is not " << engine::format_vec3(want);
}

/// Degrees between two rotations.
float apart(quat a, quat b) { return engine::angle(a, b); }

// The angles a rotation is built from, and the angles expected when it is read back.
struct euler_case {
    vec3 in, read;
};

class EulerRead : public ::testing::TestWithParam<euler_case> {};

// Different angle triples can describe one rotation, so the test checks both the exact triple that
// is read and that it rebuilds the rotation.
TEST_P(EulerRead, IsInZeroTo360AndRebuildsTheSameRotation) {
    quat q = engine::euler(GetParam().in);
    vec3 e = engine::euler_angles(q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f);
        // The upper end is excluded: a full turn has to read as 0.
        EXPECT_LT(e[i], 360.0f);
    }
    EXPECT_TRUE(near(e, GetParam().read, 0.02f));
    EXPECT_LT(apart(engine::euler(e), q), 0.01f);
}

// Negative and large angles are wrapped by whole turns: -10 reads as 350 and 370 as 10. At a pitch
// of 90, yaw and roll turn about the same line, so yaw 30 with roll 20 reads as yaw 10 and roll 0.
INSTANTIATE_TEST_SUITE_P(Math, EulerRead,
                         ::testing::Values(euler_case{{10, 20, 30}, {10, 20, 30}},
                                           euler_case{{-90 + 1, 0, 0}, {271, 0, 0}},
                                           euler_case{{0, -10, 0}, {0, 350, 0}}, euler_case{{0, 370, 0}, {0, 10, 0}},
                                           euler_case{{0, 0, -45}, {0, 0, 315}},
                                           euler_case{{45, 135, 270}, {45, 135, 270}},
                                           euler_case{{-0.0001f, 0, 0}, {359.9999f, 0, 0}},
                                           // Just short of straight up or down, yaw and roll stay apart.
                                           euler_case{{89.5f, 30, 40}, {89.5f, 30, 40}},
                                           euler_case{{-89.5f, 200, 10}, {270.5f, 200, 10}},
                                           // At the pole they are one axis: it is read as yaw.
                                           euler_case{{90, 30, 0}, {90, 30, 0}}, euler_case{{90, 30, 20}, {90, 10, 0}}));

struct axis_case {
    const char* name;
    vec3 euler, in, out;
};

class EulerOrder : public ::testing::TestWithParam<axis_case> {};

TEST_P(EulerOrder, AppliesZThenXThenY) {
    const auto& c = GetParam();
    EXPECT_TRUE(near(engine::euler(c.euler) * c.in, c.out));
    world w;
    // Repeats the check through an object without a parent, so the transform has to agree with the
    // plain function.
    auto& t = w.create_object("o").transform();
    t.set_euler_angles(c.euler);
    EXPECT_TRUE(near(t.transform_direction(c.in), c.out));
}

// The last three rows tell the orders apart. For XBeforeY, pitch leaves the right vector alone and
// yaw turns it to (0, 0, -1); yaw first would give (0, 1, 0). For ZBeforeX, roll lifts right to up
// and pitch turns up to forward; pitch first would stop at (0, 1, 0).
INSTANTIATE_TEST_SUITE_P(
    Math, EulerOrder,
    ::testing::Values(axis_case{"YawTurnsForwardToRight", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                      axis_case{"PitchTurnsForwardDown", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      axis_case{"RollTurnsRightUp", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      axis_case{"XBeforeY", {90, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                      axis_case{"ZBeforeX", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                      axis_case{"ZBeforeY", {0, 90, 90}, {1, 0, 0}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Math, TransformAxesFollowTheConvention) {
    world w;
    auto& t = w.create_object("o").transform();
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
    EXPECT_TRUE(near(t.right(), {1, 0, 0}));
    EXPECT_TRUE(near(t.up(), {0, 1, 0}));
    t.set_euler_angles({0, 90, 0});
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    // A quarter turn of yaw takes forward to where right was, and right to world -Z.
    EXPECT_TRUE(near(t.right(), {0, 0, -1}));
    EXPECT_TRUE(near(t.euler_angles(), {0, 90, 0}));
}

class LookRotation : public ::testing::TestWithParam<vec3> {};

TEST_P(LookRotation, FacesTheDirectionWithUpAsCloseAsPossible) {
    vec3 dir = GetParam();
    quat q = engine::look_rotation(dir);
    EXPECT_TRUE(near(q * vec3{0, 0, 1}, engine::normalized(dir)));
    vec3 up = q * vec3{0, 1, 0};
    // Up must be perpendicular to the view direction, also when that direction is vertical.
    EXPECT_NEAR(glm::dot(up, engine::normalized(dir)), 0, 1e-4);
    // For a nearly vertical direction the up vector lies almost level, so its height says nothing
    // about roll and is not checked.
    if (std::abs(dir.y) < 0.99f * glm::length(dir)) {
        EXPECT_GT(up.y, 0);  // not rolled over
    }
}

// The lengths vary on purpose, since the function has to accept directions that are not unit
// vectors. The last two are straight up and straight down.
INSTANTIATE_TEST_SUITE_P(Math, LookRotation,
                         ::testing::Values(vec3{0, 0, 1}, vec3{1, 0, 0}, vec3{0, 0, -1}, vec3{-3, 0, 0}, vec3{1, 1, 0},
                                           vec3{0.2f, -0.7f, 0.4f}, vec3{0, 1, 0}, vec3{0, -5, 0}));

TEST(Math, LookRotationIsSafeOnZeroAndSmoothOverTheVertical) {
    EXPECT_LT(apart(engine::look_rotation(vec3{0}), engine::quat_identity), 1e-3f);
    // Not exactly zero, but too short to give a direction, so it is treated like zero.
    EXPECT_LT(apart(engine::look_rotation(vec3{1e-7f, 0, 0}), engine::quat_identity), 1e-3f);
    for (float y : {1.0f, -1.0f}) {
        // Straight up (or down) is the limit of almost straight up from a level forward.
        quat exact = engine::look_rotation({0, y, 0});
        // About 0.06 degrees off the vertical. A different choice of roll at the exact vertical
        // would put the two much further apart than the half degree allowed.
        quat almost = engine::look_rotation({0, y, 1e-3f});
        EXPECT_LT(apart(exact, almost), 0.5f) << y;
        EXPECT_TRUE(near(exact * vec3{1, 0, 0}, {1, 0, 0})) << y;
    }
    // Forward along a custom up.
    quat q = engine::look_rotation({1, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(near(q * vec3{0, 0, 1}, {1, 0, 0}));
}

struct norm_case {
    vec3 in, out;
};

class Normalized : public ::testing::TestWithParam<norm_case> {};

TEST_P(Normalized, GivesAUnitVectorOrZeroForTinyOnes) {
    // The tolerance is tighter than the default, which would accept a tiny vector returned
    // unchanged as if it were zero.
    EXPECT_TRUE(near(engine::normalized(GetParam().in), GetParam().out, 1e-6f));
    // Runs the two-component overload on the same data and asks only for finite results.
    engine::vec2 v2 = engine::normalized(engine::vec2{GetParam().in.x, GetParam().in.y});
    EXPECT_TRUE(std::isfinite(v2.x) && std::isfinite(v2.y));
}

// The cut-off applies to the length, not to the components: three components of 5e-6 have a length
// of about 8.7e-6 and give zero. A length of 9e-6 still gives zero, while 1e-4 is normalized.
INSTANTIATE_TEST_SUITE_P(Math, Normalized,
                         ::testing::Values(norm_case{{0, 0, 0}, {0, 0, 0}}, norm_case{{1e-6f, 0, 0}, {0, 0, 0}},
                                           norm_case{{9e-6f, 0, 0}, {0, 0, 0}},
                                           norm_case{{5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}},
                                           norm_case{{1e-4f, 0, 0}, {1, 0, 0}}, norm_case{{3, 4, 0}, {0.6f, 0.8f, 0}},
                                           norm_case{{0, -2, 0}, {0, -1, 0}}));

TEST(Math, DegenerateInputsGiveZeroOrIdentity) {
    const vec3 zero{0};
    EXPECT_EQ(engine::angle(zero, vec3{1, 0, 0}), 0);
    EXPECT_TRUE(near(engine::project({1, 2, 3}, zero), zero));
    // With no normal there is nothing to remove, so the vector comes back unchanged.
    EXPECT_TRUE(near(engine::project_on_plane({1, 2, 3}, zero), {1, 2, 3}));
    EXPECT_LT(apart(engine::angle_axis(90, zero), engine::quat_identity), 1e-3f);
    EXPECT_LT(apart(engine::from_to_rotation(zero, {1, 0, 0}), engine::quat_identity), 1e-3f);
    // Opposite directions have no unique turning axis, so only the end direction is checked. The
    // next line repeats this along another axis, where a fixed fallback axis could happen to be
    // parallel to the input.
    EXPECT_TRUE(near(engine::from_to_rotation({0, 0, 1}, {0, 0, -1}) * vec3{0, 0, 1}, {0, 0, -1}));
    EXPECT_TRUE(near(engine::from_to_rotation({1, 0, 0}, {-1, 0, 0}) * vec3{1, 0, 0}, {-1, 0, 0}));
    // Already at the target: the distance is zero, so there is no direction to step along.
    EXPECT_TRUE(near(engine::move_towards({1, 1, 1}, {1, 1, 1}, 0.5f), {1, 1, 1}));
    // A plain average of these two is the zero quaternion, which can't be normalized, so one sign
    // has to be flipped before blending.
    quat n = engine::nlerp(quat{1, 0, 0, 0}, quat{-1, 0, 0, 0}, 0.5f);  // opposite signs: same rotation
    EXPECT_TRUE(std::isfinite(n.w));
    EXPECT_LT(apart(n, engine::quat_identity), 1e-3f);
}

TEST(Math, VectorHelpers) {
    EXPECT_NEAR(engine::angle({1, 0, 0}, {0, 0, 1}), 90, 1e-3);
    EXPECT_NEAR(engine::angle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3);
    // Left-handed, Y up: turning from forward to right is +90 about +Y.
    EXPECT_NEAR(engine::signed_angle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-3);
    // Swapping the two directions flips the sign.
    EXPECT_NEAR(engine::signed_angle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-3);
    // The length of the axis, 2 here, must not affect the result.
    EXPECT_TRUE(near(engine::project({2, 3, 4}, {0, 2, 0}), {0, 3, 0}));
    // The part that project leaves out: the two results add up to the input.
    EXPECT_TRUE(near(engine::project_on_plane({2, 3, 4}, {0, 2, 0}), {2, 0, 4}));
    EXPECT_TRUE(near(engine::move_towards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    EXPECT_TRUE(near(engine::move_towards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));  // no overshoot
    // The scalar form also moves downwards, towards a smaller target.
    EXPECT_EQ(engine::move_towards(5.0f, 2.0f, 1.0f), 4.0f);
    // The factor is held to 0 to 1, so 1.5 gives the end value. lerp_unclamped below goes past it.
    EXPECT_EQ(engine::lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(engine::lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_TRUE(near(engine::lerp_unclamped({0, 0, 0}, {1, 0, 0}, 2), {2, 0, 0}));
    EXPECT_NEAR(engine::distance({1, 0, 0}, {4, 4, 0}), 5, 1e-5);
    // 20 degrees apart through 0, or 340 the other way round.
    quat a = engine::euler(0, 10, 0), b = engine::euler(0, 350, 0);
    EXPECT_LT(apart(engine::slerp(a, b, 0.5f), engine::quat_identity), 1e-2f);  // the short way
    EXPECT_LT(apart(engine::slerp(a, b, 2.0f), b), 1e-2f);                       // clamped
    // Covers 5 of the 20 degrees; the next line allows 90 and must stop at the target.
    EXPECT_NEAR(apart(engine::rotate_towards(a, b, 5), a), 5, 1e-2);
    EXPECT_LT(apart(engine::rotate_towards(a, b, 90), b), 1e-2f);
}

struct delta_case {
    float from, to, delta;
};

class DeltaAngle : public ::testing::TestWithParam<delta_case> {};

// Half a turn is reported as +180, not as -180.
TEST_P(DeltaAngle, IsTheShortTurnInMinus180To180) {
    EXPECT_NEAR(engine::delta_angle(GetParam().from, GetParam().to), GetParam().delta, 1e-3);
}

// Whole turns drop out first: 0 to 540 is half a turn and gives 180, and 0 to -190 is the same as
// 0 to 170. From 350 to 10 is 20 forwards across zero.
INSTANTIATE_TEST_SUITE_P(Math, DeltaAngle,
                         ::testing::Values(delta_case{10, 30, 20}, delta_case{350, 10, 20}, delta_case{10, 350, -20},
                                           delta_case{0, 180, 180}, delta_case{0, 540, 180}, delta_case{0, -190, 170},
                                           delta_case{720, 0, 0}));

TEST(Math, MoveTowardsAngleTakesTheShortWay) {
    EXPECT_NEAR(engine::move_towards_angle(350, 10, 5), 355, 1e-3);
    // The short way is 20 degrees, less than the 50 allowed, so it stops at the target and gives
    // 10, not 370.
    EXPECT_NEAR(engine::move_towards_angle(350, 10, 50), 10, 1e-3);
}

TEST(Math, InvariantNumberFormats) {
    EXPECT_EQ(engine::format_fixed(12.54f, 1), "12.5");
    // The arguments after the value are the least number of digits before the point and the number
    // of decimals.
    EXPECT_EQ(engine::format_padded(5.2f, 2, 2), "05.20");
    EXPECT_EQ(engine::format_vec3({1, -2, 3.456f}), "(1.00, -2.00, 3.46)");
    // A value that is not a number is written as zero, so it doesn't show up in the text.
    EXPECT_EQ(engine::format_fixed(std::numeric_limits<float>::quiet_NaN(), 2), "0.00");
}

struct Hierarchy : ::testing::Test {
    world w;
    // These references are set up from the world, so it has to be declared before them.
    engine::object& parent = w.create_object("parent");
    engine::object& child = w.create_object("child", &parent);
    // The parent is moved, turned and scaled at once, so a step left out or done in the wrong
    // order changes the child's pose.
    Hierarchy() {
        parent.transform().set_position({10, 0, 0});
        parent.transform().set_euler_angles({0, 90, 0});
        parent.transform().set_local_scale({2, 2, 2});
        child.transform().set_local_position({1, 0, 0});
    }
};

TEST_F(Hierarchy, WorldPoseComposesThroughTheParent) {
    auto& t = child.transform();
    // Scale first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0, 0, -2)
    // and moves to (10, 0, -2).
    EXPECT_TRUE(near(t.position(), {10, 0, -2}));  // the parent's right is world -Z, scaled by 2
    EXPECT_TRUE(near(t.lossy_scale(), {2, 2, 2}));
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    // Takes a world position, so the transform has to work out the matching local one through the
    // parent.
    t.set_position({0, 4, 0});
    EXPECT_TRUE(near(t.position(), {0, 4, 0}));
    t.set_rotation(engine::euler(0, 0, 90));
    EXPECT_LT(apart(t.rotation(), engine::euler(0, 0, 90)), 1e-2f);
    vec3 p{0.5f, -2, 7};
    EXPECT_TRUE(near(t.inverse_transform_point(t.transform_point(p)), p));
    EXPECT_TRUE(near(t.inverse_transform_direction(t.transform_direction(p)), p));
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    vec3 world_pos = child.transform().position();
    child.set_parent(nullptr);
    EXPECT_TRUE(near(child.transform().position(), world_pos));
    // Without a parent, the inherited scale has become the child's own.
    EXPECT_TRUE(near(child.transform().lossy_scale(), {2, 2, 2}));
    child.set_parent(&parent);
    EXPECT_TRUE(near(child.transform().position(), world_pos));
    // Back under the same parent the scale is divided out again, so going there and back loses
    // nothing.
    EXPECT_TRUE(near(child.transform().local_scale(), {1, 1, 1}));
    // False keeps the local values, so the child jumps in the world.
    child.set_parent(nullptr, false);
    EXPECT_TRUE(near(child.transform().position(), {1, 0, 0}));  // the local pose, now in the world
}

TEST_F(Hierarchy, AParentScaledToZeroNeverGivesNaN) {
    parent.transform().set_local_scale({0, 0, 0});
    // A scale of zero can't be undone, so no local position reaches this point. The local value
    // has to stay finite all the same.
    child.transform().set_position({3, 3, 3});
    EXPECT_TRUE(finite(child.transform().local_position()));
    EXPECT_TRUE(near(child.transform().position(), {10, 0, 0}));  // collapsed onto the parent
    EXPECT_TRUE(finite(child.transform().inverse_transform_point({1, 2, 3})));
    parent.transform().set_local_scale({2, 0, 2});  // one flat axis
    // Lies in the plane that the flat parent still spans, so it can be reached exactly: the offset
    // (0, 0, -4) becomes the local position (2, 0, 0).
    child.transform().set_position({10, 0, -4});
    EXPECT_TRUE(near(child.transform().position(), {10, 0, -4}));
}

TEST(Math, RotateAroundSetUpAndLookAt) {
    world w;
    auto& t = w.create_object("o").transform();
    t.set_position({1, 0, 0});
    // Turns the object as well as moving it: the position goes round the point and the facing
    // turns by the same 90 degrees.
    t.rotate_around({0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_TRUE(near(t.position(), {0, 0, -1}));
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    t.set_up({1, 0, 0});
    EXPECT_TRUE(near(t.up(), {1, 0, 0}));
    quat before = t.rotation();
    // A zero vector gives no direction, so the rotation must stay as it was.
    t.set_up({0, 0, 0});
    EXPECT_LT(apart(t.rotation(), before), 1e-3f);
    // The object stands at (0, 0, -1), so the target is straight ahead along +Z.
    t.look_at({0, 0, 5});
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
    t.rotate({0, 90, 0});  // in its own frame
    EXPECT_TRUE(near(t.forward(), {1, 0, 0}));
    // All four components are zero, so there is no length to normalize by.
    t.set_local_rotation(quat{0, 0, 0, 0});  // a broken rotation reads as the identity
    EXPECT_TRUE(near(t.forward(), {0, 0, 1}));
}

}  // namespace
}  // namespace core_test
